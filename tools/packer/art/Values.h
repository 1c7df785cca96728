// What stands between braces in a sheet: a name, a sum, or a colour with its tones.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "packer/Result.h"

namespace velk::packer {

using Values = std::map<std::string, std::string, std::less<>>;

using Rgb = std::array<double, 3>;

// Three or six hexadecimal digits, as levels from 0 to 255.
std::optional<Rgb> parseRgb(std::string_view hex);

// Replaces every {name}, {width / 2 - 4} and {jade:dark:shade}.
Result<std::string> substitute(std::string_view text, const Values& values);

// The gradient that {colour:shade} refers to; empty for any other id.
std::string shadeGradient(std::string_view id);

}  // namespace velk::packer
