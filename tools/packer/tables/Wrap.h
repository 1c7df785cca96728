// Breaks a text at spaces, so that the game, which breaks lines by counting characters, never cuts a word.
#pragma once

#include <string>
#include <string_view>

namespace velk::packer {

// Every line comes out narrower than `width` as the game measures it, unless a single word is wider.
std::string wrap(std::string_view text, int fontSize, int width);

}  // namespace velk::packer
