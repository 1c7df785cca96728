// What stands between braces in a sheet: a name, a sum, or a colour with its tones.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "packer/Result.h"

namespace velk::packer {

using Values = std::map<std::string, std::string, std::less<>>;

// Replaces every {name}, {width / 2 - 4} and {jade:dark:shade}.
Result<std::string> substitute(std::string_view text, const Values& values);

// The gradient that {colour:shade} refers to; empty for any other id.
std::string shadeGradient(std::string_view id);

}  // namespace velk::packer
