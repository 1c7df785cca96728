// The z-orders with which a running unit passes between the rows.
#pragma once

#include "battle/view/stage/FightStage.h"

namespace velk::Flight {

inline constexpr int kBeforeTopRow = 1150;
inline constexpr int kBeforeMiddleRow = 1350;

// From row 1 to row 0 this gives 1150, and from row 1 to row 2 it gives 1350. Row 0 gives 1150 for
// any target.
inline int zComingHome(int attacker, int target) {
  const bool high = rowOf(attacker) == 0 || (rowOf(attacker) == 1 && rowOf(target) == 0);
  return high ? kBeforeTopRow : kBeforeMiddleRow;
}

// A front unit of row 2 keeps its own order; the others set out as they come home.
inline int zSettingOut(int attacker, int target) {
  return rowOf(attacker) == 2 && isFrontSlot(attacker) ? FightStage::GetNpcZOrder(attacker)
                                                       : zComingHome(attacker, target);
}

inline int zAtTarget(int target) {
  if (rowOf(target) == 2) return FightStage::GetNpcZOrder(target);
  return rowOf(target) == 0 ? kBeforeTopRow : kBeforeMiddleRow;
}

}  // namespace velk::Flight
