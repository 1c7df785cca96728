#include "packer/tables/Wrap.h"

#include <algorithm>

namespace velk::packer {
namespace {

int widthOf(std::string_view text, int fontSize) {
  constexpr std::string_view kColourMarkup = "@#$^&*";
  int width = 0;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte >= 0xC0) width += fontSize;
    if (byte < 0x80 && kColourMarkup.find(letter) == std::string_view::npos) width += fontSize / 2;
  }
  return width;
}

}  // namespace

std::string wrap(std::string_view text, int fontSize, int width) {
  std::string wrapped(text);
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') {
      const std::size_t wordEnd = std::min(text.find_first_of(" \n", i + 1), text.size());
      // A line that just reaches the width is ended by the game, and our break would add an empty one.
      if (widthOf(text.substr(lineStart, wordEnd - lineStart), fontSize) >= width) wrapped[i] = '\n';
    }
    if (wrapped[i] == '\n') lineStart = i + 1;
  }
  return wrapped;
}

}  // namespace velk::packer
