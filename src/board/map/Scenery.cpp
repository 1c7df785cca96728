/*
 * Builds the ground of the stronghold and sets objects on a map so that depth follows height. The
 * tiles must be laid first, because they give the map its size, and mapZOrder and offsetCentredOn
 * both compute from that size. Clouds keep themselves moving once made.
 */
#include "board/map/Scenery.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/UnitLooks.h"
#include "core/model/Random.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {
namespace {

struct Tile {
  std::string_view picture;
  Vec2 corner;
};

constexpr Tile kStrongholdTiles[] = {
    {"img/szbg_0.jpg", {0, 506}},     {"img/szbg_01.jpg", {1024, 506}}, {"img/szbg_02.jpg", {1280, 506}},
    {"img/szbg_03.jpg", {1344, 506}}, {"img/szbg_04.jpg", {0, 0}},      {"img/szbg_05.jpg", {1024, 0}},
    {"img/szbg_06.jpg", {1280, 0}},   {"img/szbg_07.jpg", {1344, 0}},
};

// The closing call of the sequence enters this function again, which restarts the cloud at a new
// height and speed.
void callCloudEnd(Node& cloud) {
  const int y = GameTools::GetRandNum(static_cast<int>(kDesignSize.height));
  const int seconds = 20 + GameTools::GetRandNum(10);
  cloud.stopAllActions();
  cloud.setPosition(kDesignSize.width, y);
  cloud.run(act::sequence(act::moveTo(seconds, {-cloud.contentSize().width, y}), act::call(callCloudEnd)));
}

}  // namespace

// On a map 1530 high, y 500 gives 1930 and y 600 gives 1830, so the lower object covers the higher
// one.
int mapZOrder(const Node& map, float y) { return static_cast<int>(map.contentSize().height + 900 - y); }

void addStrongholdTiles(Node& map) {
  // The eight tiles take 2 to 9, under objects on the map, whose order is at least 900 for y up to
  // 1530.
  int z = 2;
  for (const Tile& tile : kStrongholdTiles) {
    map.add(Sprite::create(tile.picture), z, z)->setAnchor({0, 0}).setPosition(tile.corner);
    ++z;
  }
  map.setContentSize(kStrongholdSize).setAnchor({0, 0});
}

void addStrongholdGate(Node& map, Vec2 point) {
  standOnMap(map, Armature::create("ani/aniFbEntry"), point, -1)->setSpeed(kArmatureSpeed).play(0);
}

void addEventPad(Node& map, Vec2 point, int zShift) {
  standOnMap(map, Sprite::create("img/szeventbg.png"), point, zShift);
}

std::string_view buildingPicture(StrongholdPoint building) {
  switch (building) {
    case kPeachTreePoint: return "img/sztaoshu_1.png";
    case kMoneyTreePoint: return "img/szyaoqianshu_1.png";
    case kAltarPoint: return "img/szjt_1.png";
    case kMinePoint: return "img/szkd_1.png";
    case kTowerPoint: return "img/szwudidong_1.png";
  }
  return {};
}

// With a view of 960 over a content of 1360, a point at 700 gives -220, one at 100 is held at 0
// and one at 1300 at -400. Content smaller than the view stays at 0.
Vec2 offsetCentredOn(const Node& map, Vec2 point) {
  const auto along = [](float view, float content, float at) {
    return std::min(0.f, std::max(view / 2 - at, view - content));
  };
  return {along(kDesignSize.width, map.contentSize().width, point.x),
          along(kDesignSize.height, map.contentSize().height, point.y)};
}

std::shared_ptr<Sprite> makeDriftingCloud(int index) {
  auto cloud = Sprite::create(fmt::format("img/imgFbMap{}.png", 1027 + index));
  // With the anchor in the lower left corner, x = -width is where the cloud has just left the
  // screen.
  callCloudEnd(cloud->setAnchor({0, 0}));
  return cloud;
}

}  // namespace velk
