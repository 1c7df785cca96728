// The units in their slots, and the reads and rolls that draw from the fight's random list.
#pragma once

#include <array>
#include <optional>

#include "battle/rules/BattleListener.h"
#include "battle/rules/RandomList.h"
#include "core/model/CNpc.h"

namespace velk {

class Battlefield {
 public:
  Battlefield(const GameTables& tables, BattleListener& listener) : mTables(tables), mListener(listener) {}

  const GameTables& tables() const { return mTables; }
  BattleListener& listener() const { return mListener; }

  bool has(int slot) const { return isSlot(slot) && mUnits[slot].has_value(); }
  bool isLive(int slot) const { return has(slot) && unit(slot).GetLive(); }
  bool isActive(int slot) const { return has(slot) && unit(slot).GetActive(); }

  // All that follows needs a slot that has a unit.
  CNpc& unit(int slot) { return *mUnits[slot]; }
  const CNpc& unit(int slot) const { return *mUnits[slot]; }

  // These make no draw.
  int peek(int slot, int attribute) const { return unit(slot).GetAtt(attribute); }
  int trait(int slot, TmplAtt attribute) const { return unit(slot).GetTemplate().GetAtt(attribute); }
  bool hasHealth(int slot) const { return unit(slot).mAtt[NPC_ATT_HP] > 0; }
  // The skill id of the unit's talent; nothing while that is locked.
  std::optional<int> talent(int slot) const;

  // Each of these makes one draw. Keep to one a statement: C++ leaves the order of operands open.
  int read(int slot, int attribute);
  int readMax(int slot, int attribute);
  bool roll(int chance, int base);
  int pick(int count);
  int GetSvrRand() { return mRandom.GetSvrRand(); }

  std::array<std::optional<CNpc>, kSlotCount> mUnits;
  // The slot had no live unit when its wave was built, or its unit has been seen to fall since.
  std::array<bool, kSlotCount> mSlotDown{};
  RandomList mRandom;
  FightTally mTally;

 private:
  const GameTables& mTables;
  BattleListener& mListener;
};

}  // namespace velk
