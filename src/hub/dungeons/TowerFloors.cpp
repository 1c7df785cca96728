/*
 * Draws a stretch of the tower as storeys in a scrolling view, going down from the top, with a
 * leader on the floors the reply names and the party on the current one. The heroes' armatures
 * belong to the stronghold map's party and are moved into the storey, so they are taken off their
 * old parent before the view is emptied. They stay hidden until a frame event of the smoke
 * animation reveals them.
 */
#include "hub/dungeons/TowerFloors.h"

#include <algorithm>

#include "core/CUserData.h"
#include "core/UnitLooks.h"
#include "hub/VantoGUIWorld.h"
#include "hub/stronghold/StrongholdMap.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

// Z-orders and tags within a storey.
enum Layer : int { kWall = 0, kOrnament = 50, kLeader = 80, kParty = 90, kSmoke = 99, kFrame = 100, kNumber = 200 };

// Floors drawn above the first one with a leader, fewer when the tower's top is nearer than that.
constexpr int kFloorsAbove = 3;
constexpr int kMostFloors = 100;
constexpr int kDeepestFloor = 1'000'000;
constexpr int kOrnaments = 6;
constexpr float kGround = 39;
constexpr Vec2 kPartyPoint{150, kGround};
// Around that point, so that the heroes do not hide one another.
constexpr Vec2 kPartySpread[] = {{0, 0}, {-68, 2}, {68, 2}, {134, 4}, {36, 30}, {-34, 30}};

std::string towerPicture(int number) { return fmt::format("img/wdd_{}.png", number); }

Vec2 ornamentPoint(int kind, Size storey, Size ornament, Size frame) {
  const float hanging = storey.height - ornament.height / 2;
  switch (kind) {
    case 0: return {storey.width / 2, hanging};
    case 1: return {500, 104 - ornament.height / 2};
    case 3: return {frame.width - ornament.width / 2, frame.height / 2};
    case 5: return {(storey.width + ornament.width) / 2, hanging};
    // Kinds 2 and 4 come here.
    default: return {storey.width - ornament.width, hanging};
  }
}

Ui makeStorey(int floor) {
  const bool odd = floor % 2 != 0;
  const Ui wall = Ui::makeImage(towerPicture(odd ? 2 : 1));
  const Size size = wall.size();
  const Ui storey = Ui::makePanel(size).name(fmt::format("paneFloor{}", floor));
  storey.add(wall, kWall, kWall).position(size.center());
  const Ui frame = storey.add(Ui::makeImage(towerPicture(odd ? 5 : 4)), kFrame, kFrame).position(size.center());
  // The ornament repeats every six floors: floor 8 gives kind 2 and the picture img/wdd_102.png.
  // Floors count from 0, so the same storey bears the number 9.
  const Ui ornament = storey.add(Ui::makeImage(towerPicture(100 + floor % kOrnaments)), kOrnament, kOrnament);
  ornament.position(ornamentPoint(floor % kOrnaments, size, ornament.size(), frame.size()));
  storey.add(Ui::makeDigits(floor + 1, "img/wddnum.png", {25, 35}), kNumber, kNumber).position(133, size.height - 265);
  return storey;
}

void scrollToRow(const Ui& view, int row, int rows, float rowHeight) {
  // Aims at the middle of the row: row 9 of 20 gives 9.5 * 100 / 20 = 47.5 percent. A row whose
  // middle lies within half a screen of the top scrolls to the very top instead.
  float middle = static_cast<float>(row) + 0.5f;
  if (middle * rowHeight < kDesignSize.height / 2) middle = 0;
  view.scrollToPercent(middle * 100 / static_cast<float>(rows), 4);
}

}  // namespace

void TowerFloors::draw(const Ui& view, const NetObjectPtr& reply, bool afterVictory) const {
  for (const auto& member : mWorld.map().party()) member.armature->removeFromParent();
  view.clearChildren();

  const IntArray& leaders = reply->getIntArray("LeaderList");
  // The clamp keeps the sums with this number from going below 0 or overflowing.
  const int firstLeader = std::clamp(reply->getInt("LeaderStart"), 0, kDeepestFloor);
  const int current = reply->getInt("LastFloor");
  const int start = std::max(firstLeader - kFloorsAbove, 0);
  // With LeaderStart 10 and 20 leaders, the rows are floors 7 to 26. As the first row is never
  // below firstLeader, the index floor - firstLeader never exceeds the row and stays inside the
  // list.
  const int count = std::min(static_cast<int>(leaders.size()), kMostFloors);
  for (int row = 0; row < count; ++row) {
    const int floor = start + row;
    const Ui storey = view.add(makeStorey(floor));
    // The height of a storey is known only once one is made, and the inner height must be set
    // before the first position is worked out from it.
    if (row == 0) view.innerSize({view.width(), static_cast<float>(count) * storey.height()});
    // Row 0 is the highest: with 3 rows of height h, the storeys stand at 2h, h and 0.
    storey.position(0, view.inner().height() - static_cast<float>(row + 1) * storey.height());

    if (floor >= firstLeader) {
      addLeader(storey, leaders[floor - firstLeader]);
      if (afterVictory && current == floor + 1) addSmoke(storey, false);
    }
    if (floor == current) {
      scrollToRow(view, row, count, storey.height());
      bringPartyIn(storey);
    }
  }
}

void TowerFloors::addLeader(const Ui& storey, int model) const {
  const float scale = mWorld.user().GetUiArmScale();
  const auto leader = storey.attach(CUserData::ReadArmatureNpc(model, 0), kLeader, kLeader);
  leader->play(0).onFrameEvent(VantoGUIWorld::OnArmAniEnd);
  // The negative horizontal scale mirrors the leader.
  leader->setScale(-scale, scale).setPosition(storey.width() * 0.618f, kGround);
}

void TowerFloors::bringPartyIn(const Ui& storey) const {
  // The loop ends at the shorter of the party and the list of points, so a hero without a point is
  // not placed. Testing before the decrement lets the unsigned index reach 0 and copes with an
  // empty party.
  const auto& party = mWorld.map().party();
  // Those at the back first.
  for (std::size_t i = std::min(party.size(), std::size(kPartySpread)); i-- > 0;) {
    const auto hero = storey.attach(party[i].armature, kParty, kParty);
    hero->setSpeed(kArmatureSpeed).play(kStand);
    hero->setScale(mWorld.user().GetWorldArmScale()).setPosition(kPartyPoint + kPartySpread[i]).setVisible(false);
  }
  addSmoke(storey, true);
  Audio::playEffect("sound/s49.mp3");
}

void TowerFloors::addSmoke(const Ui& storey, bool revealsParty) const {
  const auto smoke = storey.attach(Armature::create("ani/yanwu3"), kSmoke, kSmoke);
  smoke->setScale(mWorld.user().GetWorldArmScale()).setPosition(kPartyPoint);
  // The callback keeps `this`, so this object has to outlive the animation. Only the smoke on the
  // party's own floor reveals the heroes; the one on the floor they left just plays.
  smoke->play(0).onFrameEvent([this, revealsParty](Armature& self, const std::string& event) {
    if (event == "yanwuhit" && revealsParty) {
      for (const auto& member : mWorld.map().party()) member.armature->setVisible(true);
    }
    VantoGUIWorld::OnArmAniEnd(self, event);
  });
}

}  // namespace velk
