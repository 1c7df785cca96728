/*
 * Decodes UTF-8 one character at a time and cleans text for display on one line. firstCharacter
 * does the decoding, and the loops drop as many bytes as it reports before calling it again.
 * Malformed input comes back as the replacement character with a length of one byte, so the loops
 * still advance; the strict decoder uses that length to tell it from a real one.
 */
#include "platform/base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace velk {
namespace {

// Covers more than line ends: all control characters, such as the tab, and the marks that change
// the direction of the text count too.
bool breaksTheLine(char32_t code) {
  constexpr std::array<char32_t, 3> kDirectionMarks = {0x061c, 0x200e, 0x200f};
  const bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
  const bool separator = code == 0x2028 || code == 0x2029;
  const bool embedding = (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
  return control || separator || embedding || std::ranges::find(kDirectionMarks, code) != kDirectionMarks.end();
}

// Both ends belong to the range.
struct Range {
  char32_t first;
  char32_t last;
};

bool inRanges(std::span<const Range> ranges, char32_t code) {
  return std::ranges::any_of(ranges, [code](Range range) { return code >= range.first && code <= range.last; });
}

}  // namespace

bool isBlank(char32_t code) {
  constexpr Range kBlanks[] = {
      {0x0009, 0x000d}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00a0, 0x00a0}, {0x115f, 0x1160},
      {0x1680, 0x1680}, {0x2000, 0x200a}, {0x2028, 0x2029}, {0x202f, 0x202f}, {0x205f, 0x205f},
      {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xffa0, 0xffa0},
  };
  return inRanges(kBlanks, code);
}

bool isDefaultIgnorable(char32_t code) {
  constexpr Range kIgnorables[] = {
      {0x00ad, 0x00ad}, {0x034f, 0x034f}, {0x061c, 0x061c},   {0x115f, 0x1160},   {0x17b4, 0x17b5},   {0x180b, 0x180f},
      {0x200b, 0x200f}, {0x202a, 0x202e}, {0x2060, 0x206f},   {0x3164, 0x3164},   {0xfe00, 0xfe0f},   {0xfeff, 0xfeff},
      {0xffa0, 0xffa0}, {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff},
  };
  return inRanges(kIgnorables, code);
}

// `text` must not be empty. The leading one bits of the first byte give the length: 0xe2 is
// 11100010, so three bytes; none means ASCII.
Utf8Character firstCharacter(std::string_view text) {
  // Indexed by length, the least code that needs that many bytes.
  constexpr std::array<char32_t, 5> kLeastOfLength = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
  if (bytes == 0) return {lead, 1};
  // A single leading one marks a continuation byte, which cannot start a character. The last test
  // catches text that is cut short.
  if (bytes == 1 || bytes > 4 || bytes > text.size()) return {};

  // Keeps the payload bits of the lead byte; each further byte adds six. For e2 82 ac: 2, then
  // 0x82, then 0x20ac.
  char32_t code = lead & (0x7fu >> bytes);
  for (const char next : text.substr(1, bytes - 1)) {
    if ((next & 0xc0) != 0x80) return {};
    code = code << 6 | static_cast<char32_t>(next & 0x3f);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // Refuses longer encodings than needed: c0 80 would decode to 0, below the 0x80 that two bytes
  // require.
  if (code < kLeastOfLength[bytes] || code > 0x10ffff || surrogate) return {};
  return {code, bytes};
}

// Never fails: each byte that starts no valid character adds one replacement character.
std::u32string decodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const auto [code, bytes] = firstCharacter(text);
    codes += code;
    text.remove_prefix(bytes);
  }
  return codes;
}

// One malformed byte voids the whole result, while empty text gives an empty string.
std::optional<std::u32string> decodeWellFormedUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const auto [code, bytes] = firstCharacter(text);
    // The replacement character itself takes three bytes.
    if (code == kReplacementCharacter && bytes == 1) return std::nullopt;
    codes += code;
    text.remove_prefix(bytes);
  }
  return codes;
}

// Each breaking character becomes its own space, so "a\r\nb" comes out with two. Text with nothing
// visible in it, including empty text, gives nothing.
std::optional<std::string> singleLine(std::string_view text) {
  if (!decodeWellFormedUtf8(text)) return std::nullopt;
  std::string line;
  // Enough for the whole line, as a replacement space is never longer than what it replaces.
  line.reserve(text.size());
  bool blank = true;
  while (!text.empty()) {
    const auto [code, bytes] = firstCharacter(text);
    if (breaksTheLine(code)) {
      line += ' ';
    } else {
      line += text.substr(0, bytes);
      // One visible character settles it for good. Replaced characters skip this test, so they
      // cannot make a line count as visible.
      blank = blank && (isBlank(code) || isDefaultIgnorable(code));
    }
    text.remove_prefix(bytes);
  }
  if (blank) return std::nullopt;
  return line;
}

}  // namespace velk
