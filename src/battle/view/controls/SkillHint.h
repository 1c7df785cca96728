// The arrows over a hero's card that show which swipe casts which skill.
#pragma once

#include "platform/engine/ui/Ui.h"

namespace velk {

class FightScreen;

class SkillHint {
 public:
  explicit SkillHint(FightScreen& screen) : mScreen(screen) {}

  // Up, down, and both ways.
  void ShowBisha(int slot) { show(slot).play("Bisha"); }
  void ShowDownBisha(int slot) { show(slot).play("Bisha2"); }
  void ShowBisha12(int slot);
  void HideBisha();

 private:
  Ui pane() const;
  Ui show(int slot);

  FightScreen& mScreen;
};

}  // namespace velk
