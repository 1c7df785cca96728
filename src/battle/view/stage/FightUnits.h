// The units on the scene, slot by slot.
#pragma once

#include <array>
#include <optional>

#include "battle/rules/Slots.h"
#include "battle/view/stage/UnitView.h"
#include "core/UnitArmatures.h"

namespace velk {

class FightUnits {
 public:
  explicit FightUnits(FightScreen& screen) : mScreen(screen) {}

  bool has(int slot) const { return isSlot(slot) && mViews[slot].has_value(); }
  UnitView& operator[](int slot) { return *mViews[slot]; }
  const UnitView& operator[](int slot) const { return *mViews[slot]; }

  // Replaces the side's units by those of its new wave, which walk in.
  void bringIn(Side side);

  // Where the attacker stands to strike the target, and how long each half of its run there takes.
  Vec2 GetAttackNpcPos(int attacker, int target) const;
  float GetFlyTime(int attacker, int target) const;

  // Lets fall every unit that has no health left and no blow still coming that would show it.
  void dropTheBeaten();
  bool anyUnsettled() const;

 private:
  void callMoveInEnd();
  bool isBeaten(int slot) const;

  FightScreen& mScreen;
  std::array<std::optional<UnitView>, kSlotCount> mViews;
  std::array<UnitArmatures::Preloaded, kSlotCount> mSkillEffects;
  int mWalkingIn = 0;
};

}  // namespace velk
