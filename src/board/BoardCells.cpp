/*
 * Fills the board's cells with the objects that their event codes call for, and reveals those
 * ahead of the party. build places everything at once and hides the cells after the given
 * position; dropIn later lets them fall into place one after another. place picks the method for a
 * code's group, and each of these stores its nodes in the cell, where hide and dropIn find them.
 * dropIn therefore needs the same position that build got.
 */
#include "board/BoardCells.h"

#include <algorithm>
#include <ranges>

#include "board/BoardMap.h"
#include "board/BoardRun.h"
#include "board/EventCodes.h"
#include "core/UnitLooks.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

using namespace GameTools;
using enum EventGroup;

// From this chapter on, objects stand on the road itself.
constexpr int kFirstOnRoadChapter = 5;
constexpr int kCaptiveTiedUp = 11;
constexpr float kDropSeconds = 0.2f;

void hide(BoardCell& cell) {
  // The object is hidden by its opacity, while the item and the shadow are switched invisible. A
  // party's shadow is a child of its item and vanishes with it, so it is left alone and needs no
  // revealing of its own.
  if (cell.mCellObject) cell.mCellObject->setCascadeOpacity(true).setOpacity(0);
  if (cell.mCellItem) cell.mCellItem->setVisible(false);
  if (cell.mCellShadow && !cell.mHoldsParty) cell.mCellShadow->setVisible(false);
}

void drop(Node& object, float delay) {
  constexpr Vec2 kHeight{0, 50};
  // The object is lifted by 50 points and later moved down by the same 50, so it lands exactly
  // where it was placed. A second call during the fall would lift it from wherever it is then.
  object.setOpacity(0).setCascadeOpacity(true).setPosition(object.position() + kHeight).setVisible(true);
  object.run(
      act::sequence(act::delay(delay), act::together(act::fadeIn(0.1f), act::easeIn(act::moveBy(0.3f, -kHeight)))));
}

void fadeBackIn(Node& shadow, float delay) {
  // The shadow's own opacity is read as the target of the fade, so this must come before the line
  // that sets it to 0.
  shadow.run(act::sequence(act::delay(delay), act::fadeTo(0.1f, shadow.opacity())));
  shadow.setOpacity(0).setVisible(true);
}

}  // namespace

BoardCells::BoardCells(const BoardRun& run, const BoardMap& map, Armature::FrameHandler onIdleFrame)
    : mRun(run), mMap(map), mOnIdleFrame(std::move(onIdleFrame)) {}

void BoardCells::build(int position) {
  // The shorter of the two lists sets the size, so every index is valid in both the run and the
  // map.
  mCells.assign(std::min(mRun.cellCount(), mMap.cells().size()), {});
  for (int index = 0; index < size(); ++index) {
    mCells[index].mCellDig = mMap.cells()[index].dig;
    place(index);
    if (index > position) hide(mCells[index]);
  }
}

void BoardCells::dropIn(int position) {
  for (int index = position + 1; index < size(); ++index) {
    const BoardCell& cell = mCells[index];
    // With position 3, cell 4 falls at once and cell 6 after 0.2 * 2 = 0.4 seconds. Each shadow
    // starts 0.2 seconds after its object.
    const float delay = kDropSeconds * (index - position - 1);
    // A party appears at its turn in the loop without a fall or a delay.
    if (cell.mHoldsParty) {
      cell.mCellItem->setVisible(true);
      continue;
    }
    if (cell.mCellObject) drop(*cell.mCellObject, delay);
    if (cell.mCellItem) drop(*cell.mCellItem, delay);
    if (cell.mCellShadow) fadeBackIn(*cell.mCellShadow, delay + kDropSeconds);
  }
}

void BoardCells::place(int index) {
  const CellRow row = mMap.cells()[index];
  // Raids keep to the object point whatever the chapter.
  const Vec2 point = !mRun.isRaid() && mRun.chapter() >= kFirstOnRoadChapter ? row.main : row.object;
  const int code = mCells[index].mCode = mRun.eventAt(index);
  switch (eventGroup(code)) {
    case EVENT_TEAM: return placeParty(index, point);
    case EVENT_ENEMY: return placeEnemy(index, point, false);
    case EVENT_FIGHT_NOTICE: return placeEnemy(index, point, true);
    case EVENT_ANLEI: return placeAmbush(index, point);
    // Effects ignore the point chosen above: they use the pad in a raid and the object point
    // elsewhere, raised by 8.
    case EVENT_EFFECT: return placeEventArmature(index, code, (mRun.isRaid() ? row.pad : row.object) + Vec2(0, 8));
    default:
      // A picture is tried first, and a code that has none falls back to an armature.
      if (!mCells[index].placePicture(mMap.layer(), code, point, mMap.cells().facesPath(index))) {
        placeEventArmature(index, code, point);
      }
  }
}

void BoardCells::placeEventArmature(int index, int code, Vec2 point) {
  const auto armature = makeEventArmature(code);
  // A code without an armature leaves the cell empty, which is why the other methods test the
  // nodes before use.
  if (!armature) return;
  BoardCell& cell = mCells[index];
  cell.mCellObject = standOnMap(mMap.layer(), armature, point);
  if (eventGroup(code) == EVENT_EFFECT) armature->setScale(0.5f);
  if (eventGroup(code) == EVENT_ANI50) return;
  cell.addShadow(mMap.layer(), point);
  cell.addGlow(mMap.layer(), point);
}

void BoardCells::placeEnemy(int index, Vec2 point, bool withCaptive) {
  BoardCell& cell = mCells[index];
  const float scale = mRun.isRaid() ? 1 : mRun.user().GetFbArmScale();
  // An enemy with a captive faces left whichever way the party comes.
  const bool facesLeft = withCaptive || mMap.cells().isMetFromLeft(index);
  cell.mCellLeader = GetSfsInt(mRun.cell(index), "Leader");
  cell.placeLeader(mMap.layer(), cell.mCellLeader, point, scale, facesLeft);
  if (!withCaptive) return;

  // The captive is a child of the enemy's object, so it is hidden and dropped together with it,
  // and its position counts from there.
  const auto captive = cell.mCellObject->add(CUserData::ReadArmatureNpc(kTripitaka, 0));
  captive->play(kCaptiveTiedUp).setPosition(-200, 30);
  captive->add(makeShadow())->setAnchor({0.25f, 0.25f});
  cell.mCellObject->setCascadeColor(true);
}

void BoardCells::placeAmbush(int index, Vec2 point) {
  const auto ambush = standOnMap(mMap.layer(), Armature::create("ani/anlei"), point);
  // A random first frame keeps several ambushes from moving in step.
  ambush->setSpeed(kArmatureSpeed).play(0).gotoFrame(GetRandNum(70));
  ambush->setScaleX(mMap.cells().isMetFromLeft(index) ? -1 : 1);
  mCells[index].mCellObject = ambush;
}

// On a stronghold the members stand in formation; in a dungeon they crowd on the cell behind their leader.
void BoardCells::placeParty(int index, Vec2 point) {
  BoardCell& cell = mCells[index];
  cell.mHoldsParty = true;
  // The empty sprite only carries the members. Its opacity of 0 does not reach them, since only
  // its colour cascades.
  cell.mCellItem = standOnMap(mMap.layer(), std::make_shared<Sprite>(), point);
  cell.mCellItem->setOpacity(0).setCascadeColor(true);

  const NetObjectPtr role = GetSfsObject(mRun.cell(index), "role");
  const auto entries = GetSfsObjects(role, "TeamArr");
  const float scale = mRun.user().GetFbArmScale();
  for (int k = 0; k < std::min<int>(std::ssize(entries), kPartySize); ++k) {
    const CNpc unit(entries[k], &mRun.user());
    // In a raid each member has a map point of its own, chosen by its position attribute. The item
    // stands at the cell's point, so that point is subtracted below; in a dungeon the difference
    // is zero and all members share one spot.
    const Vec2 place = mRun.isRaid() ? mMap.points()[unit.GetAtt(NPC_ATT_POS)] : point;
    // The comparison adds 1 for the leader, which draws it in front of members at the same height.
    const int z = mapZOrder(mMap.layer(), place.y) + (unit.GetAtt(NPC_ATT_HERO_ID) == role->intOr("Leader"));
    const auto member = CUserData::ReadArmatureNpc(unit.GetTemplate().GetAtt(TMPL_ATT_ID), unit.GetAtt(NPC_ATT_STAR));
    member->setSpeed(kArmatureSpeed).play(0).onFrameEvent(mOnIdleFrame).setPosition(place - point);
    member->setScale(mMap.cells().isMetFromLeft(index) ? -scale : scale, scale);
    cell.mCellItem->add(member, z, k);
    if (mRun.isRaid()) {
      // Members in formation each need a shadow, whereas a crowd on one spot shares the first
      // member's.
      member->add(makeShadow(), -1);
    } else if (k == 0) {
      cell.mCellShadow = cell.mCellItem->add(makeShadow(), z - 1);
    }
  }
}

}  // namespace velk
