// An armature as its source describes it. Lengths are in points with y down, as in SVG.
#pragma once

#include <array>
#include <map>
#include <pugixml.hpp>

#include "packer/armature/Keys.h"

namespace velk::packer {

using Pose = std::array<double, kChannelCount>;

struct Skeleton {
  struct Bone {
    std::string name;
    // An earlier bone, or -1.
    int parent = -1;
    Pose rest{0, 0, 0, 1, 1, 1, 0};
    int z = 0;
    bool additive = false;
    // Places in `parts`.
    std::vector<int> pictures;
  };

  struct Movement {
    Timing timing;
    std::vector<std::pair<int, std::string>> events;
    // By bone and channel. The samples include the rest pose.
    std::map<std::pair<int, Channel>, Curve> tracks;
  };

  // From an <armature> element whose templates have been applied.
  static Result<Skeleton> read(pugi::xml_node armature);

  // -1 when no bone has the name.
  int find(std::string_view bone) const;

  std::string defs;
  // SVG, drawn around each bone's pivot.
  std::vector<std::string> parts;
  // Pixels to the point in the atlas.
  double resolution = 1;
  // Left, top, width and height; empty to have them measured.
  std::vector<double> bounds;
  std::vector<Bone> bones;
  std::vector<Movement> movements;
};

}  // namespace velk::packer
