// Picture files: measuring, decoding and saving them.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/render/Texture.h"

namespace velk::Pixels {

// The size of a PNG or JPEG file, from its header alone.
std::optional<Size> measure(const std::string& file);
std::optional<Image> decode(const std::string& file);
bool savePng(const Image& image, const std::string& file);

}  // namespace velk::Pixels
