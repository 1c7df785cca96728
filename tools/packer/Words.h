// The words and numbers in an attribute.
#pragma once

#include <string_view>
#include <vector>

#include "packer/Result.h"

namespace velk::packer {

// No piece is empty.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

// Separated by spaces or commas.
Result<std::vector<double>> parseNumbers(std::string_view text);

}  // namespace velk::packer
