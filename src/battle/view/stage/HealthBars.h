// The health that the screen shows: on the heroes' cards, and on the bars that float over the enemies.
#pragma once

#include <array>

#include "battle/rules/Slots.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

class FightScreen;

// The rules are ahead of the playback, so the health shown follows the blows as they land.
class HealthBars {
 public:
  explicit HealthBars(FightScreen& screen) : mScreen(screen) {}

  void build();
  // For the slot's new unit, or for none. An enemy's bar stays hidden until it has walked in.
  void reset(int slot);

  int shown(int slot) const { return mHeadHpLabel[slot].number(); }
  void show(int slot, int health);
  void show(int slot, int health, int percent);
  void PlayActionHpBar(int slot, int change);
  void SetEnemyHpVisible(bool visible);

  // Empty for a hero, whose bar is on its card.
  Ui floatingBar(int slot) const { return isHero(slot) ? Ui() : mHeadHpBarImg[slot]; }
  // From the unit's feet on the scene to its floating bar.
  Vec2 floatingOffset(int slot) const;

 private:
  void leaveTrace(int slot);

  FightScreen& mScreen;
  std::array<Ui, kSlotCount> mHeadHpBarImg;
  std::array<Ui, kSlotCount> mHeadHpBar;
  std::array<Ui, kSlotCount> mHeadHpLabel;
  std::array<Ui, kSlotCount> mHeadHpMaxLabel;
};

}  // namespace velk
