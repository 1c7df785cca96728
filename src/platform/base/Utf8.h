// Reading UTF-8 that may be malformed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velk {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

// A byte that starts no well-formed character reads as the replacement character.
struct Utf8Character {
  char32_t code = kReplacementCharacter;
  std::size_t bytes = 1;
};

// The text must not be empty.
Utf8Character firstCharacter(std::string_view text);
std::u32string decodeUtf8(std::string_view text);
// Empty when any byte starts no well-formed character.
std::optional<std::u32string> decodeWellFormedUtf8(std::string_view text);

}  // namespace velk
