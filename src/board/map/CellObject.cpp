#include "board/map/CellObject.h"

#include <fmt/core.h>

#include <optional>

#include "board/map/Scenery.h"
#include "core/UnitArmatures.h"

namespace velk {
namespace {

enum class Mirror { Never, FacingPath, FacingAway };

struct EventPicture {
  std::string_view path;
  // On its foot and with a shadow, rather than centred on the point.
  bool upright = true;
  float scale = 1;
  Mirror mirror = Mirror::Never;
};

std::optional<EventPicture> pictureOf(int code) {
  switch (code) {
    case 6:
    case 7:
    case 8: return EventPicture{"ui/uiFbEventBoxOpen/ui_40.png", false};
    case 14:
    case 100: return EventPicture{"img/imgEventItem11400.png"};
    case 101:
    case 102:
    case 106: return EventPicture{"img/ui_78.png"};
    case 103: return EventPicture{"img/ui_82.png"};
    case 104: return EventPicture{"img/ui_81.png"};
    case 105: return EventPicture{"img/ui_80.png"};
    case 107: return EventPicture{"img/ui_79.png"};
    case 15: return EventPicture{"img/ui_38.png", true, 0.5f, Mirror::FacingPath};
    case 30: return EventPicture{"img/eventMiao.png", false, 1, Mirror::FacingAway};
    default: return std::nullopt;
  }
}

std::string armatureOf(int code) {
  const auto within = [code](int first, int last) { return code >= first && code <= last; };
  if (within(50, 54)) return "ani/aniFbEvent50";
  if (within(60, 64)) return "ani/aniFbEvent014";
  if (within(300, 301)) return "ani/aniFbEvent300";
  if (within(108, 208) || code == 210 || code == 220 || code == 241 || within(600, 608)) {
    return fmt::format("ani/aniFbEvent{}", code);
  }
  return {};
}

}  // namespace

std::shared_ptr<Armature> makeEventArmature(int code) {
  const std::string folder = armatureOf(code);
  if (folder.empty()) return nullptr;
  auto armature = Armature::create(folder);
  armature->setSpeed(kMapArmatureSpeed).play(0);
  return armature;
}

bool CellObject::placePicture(Node& map, int code, Vec2 point, bool facesPath) {
  const auto picture = pictureOf(code);
  if (!picture) return false;
  const bool mirrored = picture->mirror == (facesPath ? Mirror::FacingPath : Mirror::FacingAway);
  mCellItem = standOnMap(map, Sprite::create(picture->path), point);
  mCellItem->setScale(mirrored ? -picture->scale : picture->scale, picture->scale);
  if (picture->upright) {
    mCellItem->setAnchor({0.5f, 0});
    addShadow(map, point);
  }
  addGlow(map, point);
  return true;
}

void CellObject::placeLeader(Node& map, int npcId, Vec2 point, float scale, bool facesLeft) {
  mCellObject = standOnMap(map, UnitArmatures::ReadArmatureNpc(npcId, 0), point);
  mCellObject->setSpeed(kMapArmatureSpeed).play(0).setScale(facesLeft ? -scale : scale, scale);
  addShadow(map, point);
}

void CellObject::addShadow(Node& map, Vec2 point) { mCellShadow = standOnMap(map, makeShadow(), point, -1); }

void CellObject::addGlow(Node& map, Vec2 point) {
  mCellParticle = standOnMap(map, Particles::create("par/xy_renshen.plist"), point, 1);
  mCellParticle->setPositions(Particles::Positions::Grouped);
}

void CellObject::remove() {
  mCellObject.remove();
  mCellItem.remove();
  mCellShadow.remove();
  mCellParticle.remove();
}

}  // namespace velk
