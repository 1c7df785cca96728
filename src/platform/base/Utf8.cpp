#include "platform/base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace velk {
namespace {

bool breaksTheLine(char32_t code) {
  constexpr std::array<char32_t, 3> kDirectionMarks = {0x061c, 0x200e, 0x200f};
  const bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
  const bool separator = code == 0x2028 || code == 0x2029;
  const bool embedding = (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
  return control || separator || embedding || std::ranges::find(kDirectionMarks, code) != kDirectionMarks.end();
}

}  // namespace

Utf8Character firstCharacter(std::string_view text) {
  constexpr std::array<char32_t, 5> kLeastOfLength = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
  if (bytes == 0) return {lead, 1};
  if (bytes == 1 || bytes > 4 || bytes > text.size()) return {};

  char32_t code = lead & (0x7fu >> bytes);
  for (const char next : text.substr(1, bytes - 1)) {
    if ((next & 0xc0) != 0x80) return {};
    code = code << 6 | static_cast<char32_t>(next & 0x3f);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  if (code < kLeastOfLength[bytes] || code > 0x10ffff || surrogate) return {};
  return {code, bytes};
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const auto [code, bytes] = firstCharacter(text);
    codes += code;
    text.remove_prefix(bytes);
  }
  return codes;
}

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

std::optional<std::string> singleLine(std::string_view text) {
  if (!decodeWellFormedUtf8(text)) return std::nullopt;
  std::string line;
  line.reserve(text.size());
  bool blank = true;
  while (!text.empty()) {
    const auto [code, bytes] = firstCharacter(text);
    if (breaksTheLine(code)) {
      line += ' ';
    } else {
      line += text.substr(0, bytes);
      blank = blank && code == ' ';
    }
    text.remove_prefix(bytes);
  }
  if (blank) return std::nullopt;
  return line;
}

}  // namespace velk
