// Samples as the bytes of a sound file.
#pragma once

#include <string>

#include "packer/Result.h"
#include "packer/sound/Synth.h"

namespace velk::packer {

std::string encodeWav(const Samples& samples);
Result<std::string> encodeMp3(const Samples& samples);

}  // namespace velk::packer
