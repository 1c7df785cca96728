/*
 * Hands over what a cell holds: it flies up, bursts, and a sign shows the gain above the leader.
 * EatBall() does this with the cell's object and reports to nobody, while takeItem() flies a copy
 * of the cell's item and calls back at the end. Both go through flyUp() to onEatBallEffect(). A
 * dig wraps the second way: startDigging() swaps the leader for a digger, then finishDigging()
 * undoes that and lays down the item that takeItem() picks up.
 */
#include "board/events/Pickups.h"

#include <optional>

#include "board/BoardCells.h"
#include "board/BoardParty.h"
#include "board/BoardRun.h"
#include "board/EventCodes.h"
#include "board/hud/BoardHud.h"
#include "core/UnitLooks.h"
#include "core/model/Saturate.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

using enum EventGroup;

struct BurstColour {
  float red, green, blue;
};

constexpr BurstColour kFire{1, 0.2824f, 0.1569f};
// Indexed by the ball's place in its group with no range check, so the group may hold no more than
// these five codes, places 0 to 4.
constexpr BurstColour kBallColours[] = {{1, 0.8235f, 0.2157f},
                                        {0.3412f, 0.9098f, 0.1255f},
                                        {0.8471f, 0.6431f, 0.3059f},
                                        {0.4431f, 0.7255f, 0.8588f},
                                        kFire};

// Ids below the items' stand for gains that all show the same sign.
enum TokenId : int { kBallToken = 0, kCharmToken = 1, kFindToken = 2, kLastToken = 9999 };
constexpr int kTokenPictureRow = 0;
// Shown on the sign of each token, whatever count was passed.
constexpr int kTokenNumber = 100;
constexpr int kFullCharge = 100;

constexpr Vec2 kAboveLeader{0, 150};
constexpr int kTagDigger = 1101;
constexpr int kDiggerDigs = 10;

// The item is either a TokenId or a real item id above kLastToken.
struct Gain {
  int item;
  int count = 1;
  BurstColour colour = kFire;
};

// Amounts grow with the stage and the chapter. Peaches at stage 3 of chapter() 0 come to 3 * 5 + 1
// * 20 = 35, and coins there to 3 * 10 + 1 * 100 = 130. Other groups give nothing, which makes
// EatBall() leave the cell alone.
std::optional<Gain> gainOf(int code, const BoardRun& run) {
  const auto amount = [&](int perStage, int perChapter) {
    return sat::add(run.stage() * perStage, sat::mul(run.chapter() + 1, perChapter));
  };
  switch (eventGroup(code)) {
    case EVENT_BALL: return Gain{kBallToken, 1, kBallColours[placeInGroup(code)]};
    case EVENT_PEACH: return Gain{ITEM_TAOZI, amount(5, 20)};
    case EVENT_COINS: return Gain{ITEM_TONGQIAN, amount(10, 100)};
    case EVENT_ANI300: return Gain{kCharmToken};
    default: return std::nullopt;
  }
}

// The burst is made stopped and rides along with the item until onEatBallEffect() restarts it at
// the top.
Handle<Particles> addBurst(Node& item, BurstColour colour) {
  const auto burst = item.add(Particles::create("par/event60.plist"));
  burst->setPositions(Particles::Positions::Grouped).setStartColor(colour.red, colour.green, colour.blue).stop();
  return burst;
}

}  // namespace

Pickups::Pickups(Node& board, const BoardRun& run, const BoardMap& map, BoardCells& cells, const BoardParty& party,
                 const BoardHud& hud)
    : mBoard(board), mRun(run), mMap(map), mCells(cells), mParty(party), mHud(hud) {}

void Pickups::EatBall(int cell) {
  const auto gain = gainOf(mRun.eventAt(cell), mRun);
  BoardCell& here = mCells[cell];
  if (!gain || !here.mCellObject) return;
  // Balls and coins have an effect on the run or the HUD at once, before the flight; for the other
  // gains this method just shows the sign.
  if (gain->item == kBallToken) mRun.setCharge(kFullCharge);
  if (gain->item == ITEM_TONGQIAN) mHud.addCoins(gain->count);

  Armature& item = *here.mCellObject;
  item.run(flyUp(item, addBurst(item, gain->colour), 100, gain->item, gain->count));
  // The object leaves by itself at the end of its flight, but its shadow and particles would stay
  // behind on the ground.
  here.mCellShadow.remove();
  here.mCellParticle.remove();
}

void Pickups::takeItem(int cell, Callback onTaken) {
  BoardCell& here = mCells[cell];
  if (!here.mCellItem) return onTaken();

  // The copy hangs on the board and not on the map, so the item's place has to be turned into
  // screen coordinates.
  mFlyNode = mBoard.add(Node::create(), kFlyingItemZ, kFlyingItemZ);
  // Cascading lets the fade at the end of the flight reach the sprite inside.
  mFlyNode->setCascadeOpacity(true).setPosition(mMap.toScreen(here.mCellItem->position()));
  mFlyNode->add(std::make_shared<Sprite>())->setTexture(here.mCellItem->texture());
  mFlyNode->add(Particles::create("par/xy_renshen.plist"));
  mFlyNode->run(
      act::sequence(flyUp(*mFlyNode, addBurst(*mFlyNode, kFire), 50, kFindToken, 1), act::call(std::move(onTaken))));
  // Comes last, since the position and texture above are read from the item it removes.
  here.remove();
}

// Rises at a steady speed, rests for half as long, bursts and fades. A height of 100 takes 0.4 +
// 0.2 + 0.1 seconds, a height of 50 takes 0.2 + 0.1 + 0.1. The item is removed afterwards.
Action Pickups::flyUp(Node& item, const Handle<Particles>& burst, float height, int itemId, int count) {
  constexpr float kPointsPerSecond = 250;
  const float seconds = height / kPointsPerSecond;
  item.setZOrder(mapZOrder(mMap.layer(), 0));
  return act::sequence(act::moveBy(seconds, {0, height}), act::delay(seconds / 2),
                       act::call([=, this] { onEatBallEffect(*burst, itemId, count); }), act::fadeOut(0.1f),
                       act::removeSelf());
}

// Bursts even when there is no leader to show a sign over. Ids above 9999 show their own icon and
// the count; tokens share one picture and number.
void Pickups::onEatBallEffect(Particles& burst, int itemId, int count) const {
  burst.restart();
  const auto leader = mParty.leader();
  if (!leader) return;
  const Vec2 point = leader->position() + kAboveLeader;
  if (itemId > kLastToken) {
    CUserData::ShowUpper(mMap.layer(), point, CUserData::GetItemImgIcoPath(itemId), count);
  } else {
    CUserData::ShowUpper(mMap.layer(), point, mRun.user().mStrPath[kTokenPictureRow]["chn"].asString(), kTokenNumber);
  }
}

void Pickups::startDigging(int cell, Callback onDug) {
  Node& map = mMap.layer();
  const Vec2 spot = mMap.cells()[cell].main;
  mCells[cell].mCellDig = true;

  // The hole grows for two seconds and its end is what calls back. finishDigging() leaves it on
  // the map.
  const auto hole = map.add(Sprite::create("img/ui_39.png"), TAG_MAP_OBJECT - 1, TAG_MAP_OBJECT);
  hole->setPosition(spot).setScale(0.1f);
  hole->run(act::sequence(act::together(act::fadeIn(2), act::scaleTo(2, 1)), act::call(std::move(onDug))));

  // The puff hides the moment when the leader vanishes and the digger takes its place, so it is
  // drawn just above the leader.
  const auto puff = standOnMap(map, Armature::create("effect/effRoleChange"), spot, 1);
  puff->play(0).setScale(1.5f);
  mDigArmature = puff;
  if (const auto leader = mParty.leader()) {
    leader->setVisible(false);
    puff->setZOrder(leader->zOrder() + 1);
  }

  const auto digger = standOnMap(map, Armature::create("role/role1"), spot);
  digger->setSpeed(kArmatureSpeed).play(kDiggerDigs).setScale(mRun.user().GetFbArmScale()).setTag(kTagDigger);
  // The digger isn't stored in a member; finishDigging() finds it again by kTagDigger.
  digger->add(makeShadow());
}

void Pickups::finishDigging(int cell) {
  Node& map = mMap.layer();
  // Depth rises with the cell number, 1100 for cell 0 and 1120 for cell 10, so items on later
  // cells are drawn over earlier ones.
  mCells[cell].mCellItem = map.add(Sprite::create("img/ui_78.png"), (cell + 550) * 2, TAG_MAP_OBJECT);
  mCells[cell].mCellItem->setPosition(mMap.cells()[cell].main);
  mParty.showAll();
  map.removeChild(kTagDigger);
  mDigArmature.remove();
}

}  // namespace velk
