/*
 * Turns an event code into what stands on a cell. Codes fall into groups: some are shown as a
 * still picture with a glow, others as a playing armature, and the two lookups at the top answer
 * with nothing for groups they do not cover. `CellObject` keeps handles to the nodes placed on the
 * map, so that `remove` can take them away together. Enemy leaders are chosen by NPC id instead of
 * by code.
 */
#include "board/map/CellObject.h"

#include <fmt/core.h>

#include <optional>

#include "board/EventCodes.h"
#include "board/map/Scenery.h"
#include "core/UnitArmatures.h"
#include "core/UnitLooks.h"

namespace velk {
namespace {

using enum EventGroup;

// States on which kind of cell the picture is flipped: one that faces the path, one that faces
// away, or neither.
enum class Mirror { Never, FacingPath, FacingAway };

struct EventPicture {
  std::string_view path;
  // On its foot and with a shadow, rather than centred on the point.
  bool upright = true;
  // Applied to both axes; a mirrored picture gets the same value, negative, on the x axis.
  float scale = 1;
  Mirror mirror = Mirror::Never;
};

// By their place in EVENT_PICKUP.
constexpr std::string_view kPickups[] = {"img/imgEventItem11400.png",
                                         "img/ui_78.png",
                                         "img/ui_78.png",
                                         "img/ui_82.png",
                                         "img/ui_81.png",
                                         "img/ui_80.png",
                                         "img/ui_78.png",
                                         "img/ui_79.png"};

// A pickup's place in its group indexes `kPickups` directly, so it must lie between 0 and 7.
std::optional<EventPicture> pictureOf(int code) {
  switch (eventGroup(code)) {
    case EVENT_BOX: return EventPicture{"ui/uiFbEventBoxOpen/ui_40.png", false};
    case EVENT_PICKUP: return EventPicture{kPickups[placeInGroup(code)]};
    case EVENT_PIC14: return EventPicture{kPickups[0]};
    case EVENT_PIC15: return EventPicture{"img/ui_38.png", true, 0.5f, Mirror::FacingPath};
    case EVENT_MIAO: return EventPicture{"img/eventMiao.png", false, 1, Mirror::FacingAway};
    default: return std::nullopt;
  }
}

// Three groups share one armature for all their codes. The last four have one per code, with the
// number written unpadded into the name, so code 60 gives `ani/aniFbEvent60`.
std::string armatureOf(int code) {
  switch (eventGroup(code)) {
    case EVENT_ANI50: return "ani/aniFbEvent50";
    case EVENT_BALL: return "ani/aniFbEvent014";
    case EVENT_ANI300: return "ani/aniFbEvent300";
    case EVENT_PEACH:
    case EVENT_COINS:
    case EVENT_DECOR:
    case EVENT_EFFECT: return fmt::format("ani/aniFbEvent{}", code);
    default: return {};
  }
}

}  // namespace

// The armature is already playing but belongs to no node yet; the caller has to add it to the
// scene.
std::shared_ptr<Armature> makeEventArmature(int code) {
  const std::string folder = armatureOf(code);
  if (folder.empty()) return nullptr;
  auto armature = Armature::create(folder);
  armature->setSpeed(kArmatureSpeed).play(0);
  return armature;
}

bool CellObject::placePicture(Node& map, int code, Vec2 point, bool facesPath) {
  const auto picture = pictureOf(code);
  if (!picture) return false;
  // `Never` equals neither side of the choice, so such pictures are never flipped. An
  // `EVENT_PIC15` picture on a cell that faces the path gets the scales -0.5 and 0.5.
  const bool mirrored = picture->mirror == (facesPath ? Mirror::FacingPath : Mirror::FacingAway);
  mCellItem = standOnMap(map, Sprite::create(picture->path), point);
  mCellItem->setScale(mirrored ? -picture->scale : picture->scale, picture->scale);
  if (picture->upright) {
    // Anchored at the middle of its lower edge, so the foot stands on the point. Pictures that are
    // not upright get no shadow but still glow.
    mCellItem->setAnchor({0.5f, 0});
    addShadow(map, point);
  }
  addGlow(map, point);
  return true;
}

void CellObject::placeLeader(Node& map, int npcId, Vec2 point, float scale, bool facesLeft) {
  mCellObject = standOnMap(map, UnitArmatures::ReadArmatureNpc(npcId, 0), point);
  // A negative x scale turns the leader to the left without changing its size.
  mCellObject->setSpeed(kArmatureSpeed).play(0).setScale(facesLeft ? -scale : scale, scale);
  addShadow(map, point);
}

void CellObject::addShadow(Node& map, Vec2 point) { mCellShadow = standOnMap(map, makeShadow(), point, -1); }

void CellObject::addGlow(Node& map, Vec2 point) {
  mCellParticle = standOnMap(map, Particles::create("par/xy_renshen.plist"), point, 1);
  // Grouped particles move along with their emitter, so the glow does not trail behind when the
  // map moves.
  mCellParticle->setPositions(Particles::Positions::Grouped);
}

// Which handles are filled depends on what was placed: a leader has an object and a shadow, a
// picture an item and a glow. An armature from `makeEventArmature` is removed here only if the
// caller has stored it in `mCellObject`.
void CellObject::remove() {
  mCellObject.remove();
  mCellItem.remove();
  mCellShadow.remove();
  mCellParticle.remove();
}

}  // namespace velk
