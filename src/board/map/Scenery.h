// What a board and the hub's stronghold both show: depth on a map, the stronghold's ground, drifting clouds.
#pragma once

#include <memory>
#include <string_view>

#include "board/map/MapTables.h"
#include "core/Tags.h"
#include "platform/engine/scene/Node.h"

namespace velk {

class Sprite;

inline constexpr Size kStrongholdSize{1360, 1530};

// What stands lower on a map is drawn in front.
int mapZOrder(const Node& map, float y);

template <class T>
Handle<T> standOnMap(Node& map, std::shared_ptr<T> object, Vec2 point, int zShift = 0) {
  object->setPosition(point);
  return map.add(std::move(object), mapZOrder(map, point.y) + zShift, TAG_MAP_OBJECT);
}

// Lays the painting's tiles and gives the map their size.
void addStrongholdTiles(Node& map);
void addStrongholdGate(Node& map, Vec2 point);
void addEventPad(Node& map, Vec2 point, int zShift);
std::string_view buildingPicture(StrongholdPoint building);

// The content offset that brings a point of the map as near to the middle of the screen as the map's edges allow.
Vec2 offsetCentredOn(const Node& map, Vec2 point);

// Cloud 0, 1 or 2. It crosses the screen from right to left, again and again.
inline constexpr int kCloudCount = 3;
std::shared_ptr<Sprite> makeDriftingCloud(int index);

}  // namespace velk
