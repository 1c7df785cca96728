// Reading UTF-8 that may be malformed.
#pragma once

#include <string>
#include <string_view>

namespace velk {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

// Each byte that starts no well-formed character becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

}  // namespace velk
