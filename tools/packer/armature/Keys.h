// Keyframes as they are written, such as "y 0:0 out 8:-40 in 16:0", sampled at every frame.
#pragma once

#include <string_view>
#include <vector>

#include "packer/Result.h"

namespace velk::packer {

// In the order of the armature file's numbers.
enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kOpacity, kPicture, kChannelCount };

struct Timing {
  int frames = 1;
  bool loop = false;
  std::string ease = "linear";
  int delay = 0;
  // The keys start over after this many frames; 0 for never.
  int cycle = 0;
};

struct Curve {
  Channel channel = kX;
  // One for each frame, the last included.
  std::vector<double> samples;
  // The frames after which the value jumps.
  std::vector<int> cuts;
};

// One line of keys: one curve, or two for "xy" and "s".
Result<std::vector<Curve>> sampleKeys(std::string_view line, const Timing& timing);

}  // namespace velk::packer
