// SVG to pixels, and pixels to image files. Safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "packer/Result.h"

namespace velk::packer {

// The face of any text that names none.
inline constexpr const char* kDisplayFont = "Reggae One";

// A whole SVG document that refers to nothing outside itself, so it also serves as a job's input.
struct Drawing {
  int width = 0;
  int height = 0;
  std::string svg;
};

struct Pixels {
  int width = 0;
  int height = 0;
  // Premultiplied 0xAARRGGBB, top row first.
  std::vector<std::uint32_t> argb;
};

Result<Pixels> render(const Drawing& drawing);
// Whole pixels, y down.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A box around all that a drawing paints, also outside its own size; filters are not counted.
Result<Box> measure(const Drawing& drawing);

Result<std::string> encodePng(Pixels pixels);
Result<std::string> encodeJpeg(Pixels pixels);

double textWidth(const std::string& text, const std::string& font, double fontSize);

}  // namespace velk::packer
