/*
 * Stands the heroes in a line on the board and walks them from cell to cell as chains of queued
 * actions. `InitTeam` sets the walking order, in which slot 0 leads. `walk` gives each hero a
 * route of its own, and the leader's route also drives the camera, whose arrival ends the walk. A
 * cell's event decides whether the leader stops on the side point; `stepIn` then takes the last
 * step once the event is over.
 */
#include "board/BoardParty.h"

#include <algorithm>
#include <cmath>

#include "board/BoardCells.h"
#include "board/BoardRun.h"
#include "board/EventCodes.h"
#include "core/UnitLooks.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

// How many cells behind the leader each slot walks.
constexpr int kTrail[] = {0, 1, 1, 2, 2, 3};
constexpr int kTagFace = 1110;
constexpr float kFidgetSpeed = 5.f / 6;

// These share a cell with the slot before them.
bool walksOnSide(int slot) { return slot == 2 || slot == 4; }

// With the leader on cell 5 the slots stand on 5, 4, 4, 3, 3 and 2. Near the start the line
// bunches up on cell 0.
int cellOf(int slot, int leaderCell) { return std::max(leaderCell - kTrail[slot], 0); }

void setNpcMove(Armature& hero) {
  // Called at each cell of a route, so a hero who already runs is left alone and the animation
  // does not start over.
  if (hero.movement() != kRun) hero.setSpeed(kArmatureSpeed).play(kRun);
}

void setNpcStand(Armature& hero) { hero.play(kStand); }

Action step(Vec2 from, Vec2 to) {
  const auto face = [right = to.x >= from.x](Node& hero) {
    hero.setScale(std::abs(hero.scaleX()) * (right ? 1 : -1), std::abs(hero.scaleY()));
  };
  return act::together(act::call(face), act::moveTo(GameTools::CalDistanse(from, to) / kWalkSpeed, to));
}

}  // namespace

BoardParty::BoardParty(const BoardRun& run, const BoardMap& map, BoardCells& cells, BoardCamera& camera,
                       std::function<bool()> isIdle)
    : mRun(run), mMap(map), mCells(cells), mCamera(camera), mIsIdle(std::move(isIdle)) {}

void BoardParty::InitTeam(int cell) {
  for (Hero& hero : mHeroes) hero.body.remove();
  mHeroes.clear();

  CUserData& user = mRun.user();
  std::vector<CNpc> units = user.hero() ? user.hero()->mUnits : std::vector<CNpc>();
  // Counted before the lent hero is appended, so that an index from here on marks a lent one.
  const auto ownCount = std::ssize(units);
  if (const auto lent = user.lentHero()) units.push_back(*lent);

  for (int position = 0; position < std::ssize(kTrail); ++position) {
    // The first match wins, so an own hero goes before a lent one in the same position. Empty
    // positions are closed up: heroes in positions 1 and 4 alone become slots 0 and 1.
    const auto unit = std::ranges::find(units, position, [](const CNpc& one) { return one.GetAtt(NPC_ATT_POS); });
    if (unit != units.end()) addHero(*unit, unit - units.begin() >= ownCount, cell);
  }
}

void BoardParty::addHero(const CNpc& unit, bool lent, int leaderCell) {
  const int slot = static_cast<int>(mHeroes.size());
  const int cell = cellOf(slot, leaderCell);
  const bool aside = walksOnSide(slot) || (slot == 0 && !GetMapPosMoveToCenter(cell));
  const CellRow row = mMap.cells()[cell];

  const auto body = CUserData::ReadArmatureNpc(unit.GetAtt(NPC_ATT_NPC_ID), unit.GetAtt(NPC_ATT_STAR));
  body->setSpeed(kArmatureSpeed).play(kStand).setScale(mRun.user().GetFbArmScale()).setCascadeOpacity(true);
  body->add(makeShadow(), 0, 0);
  addDust(*body);
  body->onFrameEvent([this](Armature& self, const std::string& event) { OnArmAniEnd(self, event); });
  mHeroes.push_back(
      {standOnMap(mMap.layer(), body, aside ? row.side : row.main, -slot), unit.GetAtt(NPC_ATT_POS), lent});
}

void BoardParty::walk(int from, int to, WalkEvents events) {
  // With nobody to walk, the end is reported at once and `onCellReached` is not called.
  if (mHeroes.empty()) return events.onWalkEnd();
  mCamera.startWalk(from);
  for (int slot = 0; slot < std::ssize(mHeroes); ++slot) {
    mHeroes[slot].body->run(routeOf(slot, cellOf(slot, from), cellOf(slot, to), events));
  }
}

Action BoardParty::routeOf(int slot, int from, int to, const WalkEvents& events) {
  const Handle<Armature> hero = mHeroes[slot].body;
  const bool leads = slot == 0;
  // The heroes set off 0.4 seconds apart, the leader after 1 second and slot 3 after 2.2.
  std::vector<Action> route{act::delay(1 + 0.4f * slot)};
  for (int cell = from + 1; cell <= to; ++cell) {
    const CellRow last = mMap.cells()[cell - 1];
    const CellRow next = mMap.cells()[cell];
    if (leads) route.push_back(act::call([this, to, onEnd = events.onWalkEnd] { followLeader(to, onEnd); }));
    route.push_back(act::call([this, hero] {
      onWalkSetZorder();
      setNpcMove(*hero);
    }));
    // A cell takes two steps. Main walkers go by the next side point to the next main point; side
    // walkers are half a cell behind, going from side to main to the next side.
    route.push_back(walksOnSide(slot) ? step(last.side, last.main) : step(last.main, next.side));
    // This leaves the leader on the side point of a cell whose event keeps the camera, for
    // `stepIn` to finish.
    if (cell == to && !GetMapPosMoveToCenter(cell)) break;
    route.push_back(walksOnSide(slot) ? step(last.main, next.side) : step(next.side, next.main));
    if (leads && cell == to) route.push_back(act::call(events.onCellReached));
  }
  route.push_back(act::call([hero] { setNpcStand(*hero); }));
  return act::sequence(std::move(route));
}

// Also puts the leader just in front of what stands on the cell, or just behind it.
void BoardParty::followLeader(int lastCell, const Callback& onWalkEnd) {
  const float seconds = mCamera.setViewOffsetInDuration();
  const int cell = mCamera.cursor();
  Armature& hero = *leader();
  const BoardCell& here = mCells[cell];
  const int z = here.mCellShadow   ? here.mCellShadow->zOrder()
                : here.mCellItem   ? here.mCellItem->zOrder()
                : here.mCellObject ? here.mCellObject->zOrder()
                                   : mapZOrder(mMap.layer(), hero.position().y);
  // An object lower on the map than the hero, say at y 200 against 220, covers him: if the cell's
  // z is 300 he gets 299, otherwise 301.
  hero.setZOrder(mMap.cells()[cell].object.y < hero.position().y ? z - 1 : z + 1);
  if (cell == lastCell) mMap.layer().timers().after("onWalkEnd", seconds, onWalkEnd);
}

bool BoardParty::stepIn(int cell, Callback onArrived) {
  const CellRow row = mMap.cells()[cell];
  const Handle<Armature> hero = leader();
  if (!hero || row.main == row.side || GetMapPosMoveToCenter(cell)) return false;

  const auto onWalk2End = [this, hero, onArrived = std::move(onArrived)] {
    setNpcStand(*hero);
    onWalkSetZorder();
    onArrived();
  };
  onWalkSetZorder();
  setNpcMove(*hero);
  hero->run(act::sequence(step(row.side, row.main), act::call(onWalk2End)));
  return true;
}

// Sorts the heroes by their height on the map again, which also replaces the z that `followLeader`
// gave the leader.
void BoardParty::onWalkSetZorder() const {
  for (const Hero& hero : mHeroes) hero.body->setZOrder(mapZOrder(mMap.layer(), hero.body->position().y));
}

bool BoardParty::GetMapPosMoveToCenter(int cell) const { return !keepsCamera(mRun.eventAt(cell)); }

Handle<Armature> BoardParty::GetPosHero(int position) const {
  const auto hero = std::ranges::find(mHeroes, position, &Hero::position);
  return hero == mHeroes.end() ? nullptr : hero->body;
}

void BoardParty::showAll() const {
  for (const Hero& hero : mHeroes) hero.body->setVisible(true);
}

void BoardParty::fadeAllBut(int position) const {
  for (const Hero& hero : mHeroes) {
    if (hero.position == position || (hero.lent && mRun.isRaid())) continue;
    // The whole fade takes 2.7 seconds and ends at full opacity.
    hero.body->run(act::sequence(act::fadeTo(0.2f, 0), act::delay(2.3f), act::fadeTo(0.2f, 255)));
  }
}

bool BoardParty::showFace(Callback onFrameHeroFaceEnd) const {
  const Handle<Armature> hero = leader();
  if (!hero) return false;
  const auto face = hero->add(Armature::create("face/aniChatFace0"), kTagFace, kTagFace);
  face->play(0).setScale(2).setPosition(0, hero->contentSize().height);
  face->onFrameEvent([onEnd = std::move(onFrameHeroFaceEnd)](Armature& self, const std::string&) {
    onEnd();
    self.onFrameEvent({});
  });
  return true;
}

void BoardParty::removeFace() const {
  if (const auto hero = leader()) hero->removeChild(kTagFace);
}

void BoardParty::OnArmAniEnd(Armature& unit, const std::string& event) const {
  // The cheer's own "xiaoend" brings the hero back to standing. The slower speed stays until
  // `setNpcMove` sets him running.
  if (event == "standend" && mIsIdle() && GameTools::GetRand(2, 10)) unit.setSpeed(kFidgetSpeed).play(kCheer);
  if (event == "xiaoend") unit.setSpeed(kFidgetSpeed).play(kStand);
}

}  // namespace velk
