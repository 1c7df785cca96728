// The six cards through which the player commands the heroes: a tap attacks, a swipe up or down casts a skill.
#pragma once

#include <array>
#include <optional>

#include "battle/rules/Turns.h"
#include "battle/view/controls/SkillHint.h"

namespace velk {

class HeroCards {
 public:
  explicit HeroCards(FightScreen& screen) : mScreen(screen), mHint(screen) {}

  void build();
  // Shows the heroes that are on the field, all with their cards closed.
  void refresh();

  const Ui& card(int slot) const { return mCards[slot]; }
  SkillHint& hint() { return mHint; }

  // An open card is bright and takes touches.
  void open(int slot);
  void close(int slot);
  void closeAll();
  // Closes them all when no enemy is left.
  void SetConsolePaneEnable();

  void showSp(int slot, int points);
  void showSpGain(int slot, int gain, int points);

 private:
  void showHero(int slot);
  void menuPressBoard(int slot, const Touch& touch);
  std::optional<Command> gestureOf(int slot, const Touch& touch) const;
  void obey(int slot, Command command);

  FightScreen& mScreen;
  SkillHint mHint;
  std::array<Ui, kSideSize> mCards;
  std::array<Ui, kSideSize> mHeadMpBar;
};

}  // namespace velk
