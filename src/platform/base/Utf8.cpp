#include "platform/base/Utf8.h"

#include <array>
#include <bit>

namespace velk {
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

}  // namespace velk
