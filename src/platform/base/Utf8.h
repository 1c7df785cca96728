// Reading UTF-8 that may be malformed, and making a line of text that others will see safe to show.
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

// What draws as empty space, wherever a player's text is shown: Unicode's white space, braille's empty cell and the
// Hangul fillers. Names and chat lines are judged by this one rule on both sides of the link.
bool isBlank(char32_t code);
// What draws nothing at all unless a font has a use for it: joiners, variation selectors, direction marks, tags. The
// Hangul fillers are among them, but they are blanks first.
bool isDefaultIgnorable(char32_t code);

// A chat line as one line of a log: each control character, line or paragraph separator and direction control becomes
// a space, since any of them can start what looks like a line of someone else's or turn the sender's name around.
// Empty when the text is not well-formed or shows nothing: when all that is left are blanks and what draws nothing.
std::optional<std::string> singleLine(std::string_view text);

}  // namespace velk
