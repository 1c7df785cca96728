// The armatures of all the sources, and stills of them for ordinary pictures.
#pragma once

#include "packer/Plan.h"
#include "packer/armature/Skeleton.h"
#include "packer/art/Library.h"

namespace velk::packer {

class Cast {
 public:
  // Reads armatures/**/*.xml; what is wrong with them is reported to the plan.
  Cast(Plan& plan, Library shared);

  const std::vector<Element>& members() const { return mMembers; }

  // Replaces each <pose> element of the drawing.
  Result<Drawing> withPoses(Drawing drawing) const;

 private:
  Result<std::string> draw(pugi::xml_node pose) const;

  std::vector<Element> mMembers;
};

struct Still {
  // The rest pose for a movement that the skeleton lacks.
  int movement = -1;
  int frame = 0;
  // The bone whose pivot comes to the origin, or -1.
  int focus = -1;
  // Left out, with all that hangs on them.
  std::vector<int> without;
};

// SVG content that refers to the skeleton's defs.
std::string drawStill(const Skeleton& skeleton, const Still& still);

}  // namespace velk::packer
