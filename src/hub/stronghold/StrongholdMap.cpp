/*
 * Builds the stronghold once, from the constructor, and afterwards changes single parts of it. The
 * tiles, gate, pads and touch group hang under one node that the map view scrolls, while the
 * clouds are added to the world directly. Each event from the role's "Shanzhai" data fills one
 * entry of `mPads`, which has the same index as its row in `mPadTable`. The party is kept apart in
 * `mPartyArm`, so that its armatures can leave the map and be put back by `returnParty`.
 */
#include "hub/stronghold/StrongholdMap.h"

#include <algorithm>

#include "board/EventCodes.h"
#include "board/map/Scenery.h"
#include "core/CUserData.h"
#include "core/UnitLooks.h"
#include "core/model/TextRows.h"
#include "hub/VantoGUIWorld.h"
#include "hub/frame/HubAlert.h"
#include "hub/heroes/HeroViews.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

using enum EventGroup;

// Serves as both drawing order and tag. The clouds use 900, one above the map view, as their
// order.
constexpr int kMapTag = 899;
constexpr int kMapGroupPriority = 2;
constexpr int kFirstCloudTag = 3010;
constexpr int kPlateTag = 50000;
constexpr int kPadPictures = 5;
// The "Lv" from which the mine as well as the tower takes touches; see `setTouch`.
constexpr int kTowerLevel = 5;

struct Building {
  std::string_view name;
  StrongholdPoint point;
  TextRow plate;
};

constexpr Building kBuildings[] = {
    {"btnJitan", kAltarPoint, TEXT_ALTAR},
    {"btnKd", kMinePoint, TEXT_MINE},
    {"btnWdd", kTowerPoint, TEXT_TOWER},
    {"btnTaoshu", kPeachTreePoint, TEXT_PEACH_TREE},
    {"btnYaoqian", kMoneyTreePoint, TEXT_MONEY_TREE},
};

// The label is held to 104 of the plate's 112 units, which keeps a long name off the edges.
void addNamePlate(const Ui& building, std::string_view name) {
  constexpr Size kPlate{112, 32};
  const Ui plate = Ui::makePanel(kPlate).picture("img/ui_443.png").slice({15, 15, 2, 2}).opacity(120);
  building.add(plate, kPlateTag, kPlateTag).position(-kPlate.width / 2, -building.height() / 2);
  plate.add(Ui::makeLabel(name, 28)).fitWidth(kPlate.width - 8).position(kPlate.center());
}

// The object must already have its final place and scale: both are read before it is shrunk and
// lifted, and the actions lead back to them. Reading the two scales separately keeps a mirrored
// object mirrored. The steps take 0.1 + 0.5 + 0.3 + 0.6 = 1.5 seconds, as long as the dust lasts.
void dropIn(Node& object, float height) {
  const Vec2 scale(object.scaleX(), object.scaleY());
  auto dust = object.add(Particles::create("par/eventdown.plist"));
  dust->setDuration(1.5f).setPositionVariance({object.contentSize().width / 3, 0}).removeWhenFinished();
  object.setCascadeOpacity(true).setOpacity(0).setScale(0.1f).setPosition(object.position() + Vec2(0, height));
  object.run(act::sequence(act::fadeIn(0.1f), act::elasticOut(act::scaleTo(0.5f, scale.x, scale.y)), act::delay(0.3f),
                           act::easeIn(act::moveBy(0.6f, {0, -height}))));
}

}  // namespace

// The order matters: the tables give the first view its centre, `addBuildings` needs the touch
// group, and `LoadEvents` needs both the layer and the pad table.
void StrongholdMap::AddFbMap() {
  mPadTable = CellTable(kStrongholdCellTable, kStrongholdScale);
  mPointTable = PointTable(kStrongholdScale);

  const auto map = Node::create();
  mMapLayer = map;
  addStrongholdTiles(*map);
  mMapView = mWorld.add(MapView::create(kDesignSize, map), kMapTag, kMapTag);
  mMapView->setContentOffset(offsetCentredOn(*map, mPadTable[kStrongholdFirstLook].main));
  mMapGroup = map->add(TouchGroup::create(kMapGroupPriority), kMapTag, kMapTag);
  // Just over the map: behind it nobody would ever see them.
  for (int i = 0; i < kCloudCount; ++i) mWorld.add(makeDriftingCloud(i), kMapTag + 1, kFirstCloudTag + i);

  addBuildings();
  addStrongholdGate(*map, mPadTable[0].main);
  // Row 0 has the gate, so the pad pictures start at row 1. Without role data no event is loaded
  // and `mPads` stays empty until `placeEvent` sizes it.
  for (int pad = 1; pad <= kPadPictures; ++pad) addEventPad(*map, mPadTable[pad].pad, -1);
  if (const auto role = mWorld.user().GetRoleData()) LoadEvents(role->getObject("Shanzhai"));
}

// The names given here are the keys by which the lines below and `setTouch` find the buttons
// again.
void StrongholdMap::addBuildings() {
  for (const Building& building : kBuildings) {
    const Ui button = mMapGroup.add(Ui::makeButton(buildingPicture(building.point)));
    button.name(building.name).position(point(building.point));
    addNamePlate(button, mWorld.user().text(building.plate));
  }
  mMapGroup["btnKd"].add(Ui::makeImage("img/ui_310.png"));
  // Only the tower's picture is kept in a member, because `refresh` has to hide it later.
  mTowerLock = mMapGroup["btnWdd"].add(Ui::makeImage("img/ui_310.png"), 229, 299);
}

bool StrongholdMap::isTowerOpen() const { return mWorld.user().roleInt("Lv") >= kTowerLevel; }

// Hides the lock but never shows it again, so it has to be called after the level has risen.
void StrongholdMap::refresh() {
  if (isTowerOpen()) mTowerLock.visible(false);
}

// At level 4 `setTouch(true)` leaves the mine and the tower off, while the trees and panning go
// on. The altar is in neither list and is left to the group's own switch.
void StrongholdMap::setTouch(bool on) {
  mMapGroup.touch(on);
  for (const Ui& button : mMapGroup.all({"btnKd", "btnWdd"})) button.touch(on && isTowerOpen());
  for (const Ui& button : mMapGroup.all({"btnTaoshu", "btnYaoqian"})) button.touch(on);
  setPanning(on);
}

void StrongholdMap::scrollTo(Vec2 point) { mMapView->scrollTo(offsetCentredOn(layer(), point), 1); }

void StrongholdMap::menuWorldPressKDCallback() { mWorld.alert().ShowAlert(TEXT_BUILDING_CLOSED); }

// The shorter of the two lists decides: with 8 events and 6 pads the last two events are dropped,
// with 4 events the last two pads stay empty.
void StrongholdMap::LoadEvents(const NetObjectPtr& shanzhai) {
  const NetArrayPtr events = shanzhai->getArray("EventList");
  mPads.resize(mPadTable.size());
  for (int pad = 0; pad < std::min(events->size(), mPadTable.size()); ++pad) AddEvent(events->at(pad), pad);
}

// The first branch that fits wins, and `placePicture` is tried for every code before the group
// counts. A code that fits no branch adds nothing. What stood on the pad before is not cleared
// here; `placeEvent` does that first.
void StrongholdMap::AddEvent(const NetObjectPtr& event, int pad) {
  const int code = event->getInt("e");
  const EventGroup group = eventGroup(code);
  const Vec2 point = mPadTable[pad].pad;
  CellObject& object = mPads[pad];
  if (object.placePicture(layer(), code, point, mPadTable.facesPath(pad))) {
    Ui(object.mCellParticle).z(mapZOrder(layer(), point.y));
  } else if (group == EVENT_TEAM) {
    // An event without "role" leaves the present party alone, whereas `InitTeam` with null would
    // clear it.
    if (const auto holder = event->findObject("role")) InitTeam(holder);
  } else if (group == EVENT_ENEMY || group == EVENT_ANLEI) {
    const float scale = mWorld.user().GetWorldArmScale();
    object.placeLeader(layer(), event->getInt("Leader"), point, scale, mPadTable.isMetFromLeft(pad));
    object.mCellObject->onFrameEvent(VantoGUIWorld::OnArmAniEnd);
  } else if (group == EVENT_ANI50 || group == EVENT_BALL || group == EVENT_ANI300 || group == EVENT_EFFECT) {
    object.mCellObject = standOnMap(layer(), makeEventArmature(code), point);
    if (group == EVENT_ANI300) {
      object.mCellObject->setScale(2);
    } else if (group == EVENT_EFFECT) {
      object.mCellObject->setScale(0.5f).setPosition(point + Vec2(0, 8));
      Log::debug("Z:{}", mapZOrder(layer(), point.y));
    }
  }
}

// A pad outside the table is ignored. The resize matters only if no events were loaded before;
// nothing after it resizes `mPads`, so the reference stays good through `AddEvent`.
void StrongholdMap::placeEvent(const NetObjectPtr& event, int pad) {
  if (!mPadTable.has(pad)) return;
  mPads.resize(mPadTable.size());
  CellObject& object = mPads[pad];
  object.remove();
  AddEvent(event, pad);
  if (object.mCellObject) {
    Log::debug("W:{:f}", object.mCellObject->contentSize().width);
    dropIn(*object.mCellObject, 100);
  }
  if (object.mCellItem) dropIn(*object.mCellItem, 50);
  if (object.mCellShadow) {
    // The shadow waits 0.9 seconds, until the object in `dropIn` starts to fall, and fades in over
    // the 0.6 seconds of the fall. Its opacity must be read before the next line sets it to 0.
    const Action fadeBack = act::sequence(act::delay(0.9f), act::fadeTo(0.6f, object.mCellShadow->opacity()));
    object.mCellShadow->setOpacity(0).run(fadeBack);
  }
  scrollTo(mPadTable[pad].pad);
}

// The old armatures are taken off their parent first, since clearing the list gives up only this
// map's hold on them. A null holder therefore leaves an empty party.
void StrongholdMap::InitTeam(const NetObjectPtr& holder) {
  for (const PartyMember& member : mPartyArm) member.armature->removeFromParent();
  mPartyArm.clear();
  if (!holder) return;
  for (const NetObjectPtr& entry : GameTools::GetSfsObjects(holder, "TeamArr")) {
    if (std::ssize(mPartyArm) == kPartySize) break;
    const CNpc unit(entry, &mWorld.user());
    auto armature = makeHeroArmature(unit, starOf(unit), mWorld.user().GetWorldArmScale());
    armature->setSpeed(kArmatureSpeed).add(makeShadow(), 0, 0);
    // The position becomes a row of the point table in `returnParty`, hence the clamp.
    mPartyArm.push_back({std::move(armature), std::clamp(unit.GetAtt(NPC_ATT_POS), 0, kPartySize - 1)});
  }
  returnParty();
}

// Also does the first placing after `InitTeam`. Scale and visibility are set anew, so a borrower's
// changes to them do not last; the negative x scale mirrors the heroes.
void StrongholdMap::returnParty() {
  const float scale = mWorld.user().GetWorldArmScale();
  for (const PartyMember& member : mPartyArm) {
    standOnMap(layer(), member.armature, point(member.position))->setScale(-scale, scale).setVisible(true);
  }
}

}  // namespace velk
