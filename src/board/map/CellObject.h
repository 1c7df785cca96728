// What stands on a cell of a board, or on an event pad of the stronghold.
#pragma once

#include <memory>

#include "board/map/MapTables.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {

// The playing armature of an event that has one (a spring, a trap, a blessing); null for any other code.
std::shared_ptr<Armature> makeEventArmature(int code);

struct CellObject {
  Handle<Armature> mCellObject;
  Handle<Sprite> mCellItem;
  Handle<Sprite> mCellShadow;
  Handle<Particles> mCellParticle;

  // For an event that is shown as a picture (a box, a pickup, the temple): the picture with its shadow and glow.
  // False for any other code.
  bool placePicture(Node& map, int code, Vec2 point, bool facesPath);
  // An enemy leader with its shadow.
  void placeLeader(Node& map, int npcId, Vec2 point, float scale, bool facesLeft);
  void addShadow(Node& map, Vec2 point);
  void addGlow(Node& map, Vec2 point);
  void remove();
};

}  // namespace velk
