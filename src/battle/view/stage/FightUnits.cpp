/*
 * Keeps one optional view for each slot and manages the coming and going of units. bringIn counts
 * the units that still have to arrive, and the callback that brings the count to zero tells the
 * screen that the wave is in place. dropTheBeaten starts the deaths, and anyUnsettled tells
 * whether a unit is still moving or stands without health.
 */
#include "battle/view/stage/FightUnits.h"

#include <algorithm>

#include "battle/rules/Buffs.h"
#include "battle/view/FightScreen.h"
#include "platform/engine/actions/Actions.h"

namespace velk {

void FightUnits::bringIn(Side side) {
  for (int slot : slotsOf(side)) {
    if (has(slot)) mViews[slot]->leave();
    mViews[slot].reset();
    if (mScreen.field().has(slot)) {
      mSkillEffects[slot] = CUserData::ReadArmatureNpcFightEffect(mScreen.field().peek(slot, NPC_ATT_NPC_ID));
      ++mWalkingIn;
      mViews[slot].emplace(mScreen, slot).walkIn([this] { callMoveInEnd(); });
    }
    mScreen.bars.reset(slot);
  }
  // The wave itself counts as one, so that an empty one arrives too.
  ++mWalkingIn;
  mScreen.layer.run(act::call([this] { callMoveInEnd(); }));
}

void FightUnits::callMoveInEnd() {
  if (--mWalkingIn == 0) mScreen.onArrival();
}

Vec2 FightUnits::GetAttackNpcPos(int attacker, int target) const {
  const float width = mViews[attacker]->width();
  // An attacker 100 wide keeps 60 + 40 = 100 points from a target 80 wide, or its own full width
  // from an empty slot. It stops to the right of a hero and to the left of an enemy.
  const float gap = has(target) ? 0.6f * width + 0.5f * mViews[target]->width() : width;
  return mScreen.stage.GetNpcPos(target) + Vec2(isHero(target) ? gap : -gap, 0);
}

float FightUnits::GetFlyTime(int attacker, int target) const {
  return GameTools::CalDistanse(GetAttackNpcPos(attacker, target), mScreen.stage.GetNpcPos(attacker)) / kRunPace;
}

void FightUnits::dropTheBeaten() {
  for (int slot : kAllSlots) {
    if (!isBeaten(slot) || mScreen.playback.owesBlow(slot) || Buffs::isAnimating(mScreen.field(), slot)) continue;
    mScreen.bars.show(slot, 0);
    mViews[slot]->fall();
  }
}

bool FightUnits::anyUnsettled() const {
  return std::ranges::any_of(kAllSlots, [this](int slot) {
    if (!has(slot)) return false;
    const UnitView::Pose pose = mViews[slot]->pose();
    return pose == UnitView::Pose::Standing ? isBeaten(slot) : pose != UnitView::Pose::Down;
  });
}

bool FightUnits::isBeaten(int slot) const {
  return has(slot) && mViews[slot]->pose() == UnitView::Pose::Standing && !mScreen.field().hasHealth(slot);
}

}  // namespace velk
