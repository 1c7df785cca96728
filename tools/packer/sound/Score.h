// Reads a <sound> element.
#pragma once

#include <pugixml.hpp>

#include "packer/Result.h"
#include "packer/sound/Synth.h"

namespace velk::packer {

Result<Score> readScore(pugi::xml_node sound);

}  // namespace velk::packer
