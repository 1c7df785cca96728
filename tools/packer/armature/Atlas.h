// Drawings of any extent, each trimmed to what it paints and laid side by side in one picture.
#pragma once

#include "packer/art/Pixels.h"

namespace velk::packer {

struct Atlas {
  struct Frame {
    // In the atlas.
    Box source;
    // In the drawing, scaled by the resolution.
    Box target;
  };

  // Each drawing is SVG content that may refer to the <defs> element `defs`.
  static Result<Atlas> make(const std::vector<std::string>& drawings, const std::string& defs, double resolution);

  Pixels pixels;
  std::vector<Frame> frames;
};

// The `view` of SVG content, pixel for pixel.
Drawing framed(const std::string& content, const Box& view);

// The box around all that SVG content paints.
Result<Box> measure(const std::string& content, const std::string& defs);

}  // namespace velk::packer
