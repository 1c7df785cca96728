/*
 * Splits separated lists, fills numbered slots, repairs UTF-8 and writes the role data as JSON.
 * The functions share no mutable state. Both ChangeStrStr overloads rest on one slot filler, id
 * and count pairs are built on the number splitter, and the repair relies on CharLength to tell
 * whole characters from broken ones.
 */
#include "core/model/Strings.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdlib>

#include "core/model/Saturate.h"

namespace velk::GameTools {
namespace {

// Nine digits reach at most 999999999, which fits in an int.
constexpr std::size_t kLongestNumber = 9;
constexpr std::size_t kLongestToken = 511;

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The length that a character's first byte announces.
std::size_t announcedLength(char lead) {
  // Made unsigned first, since a plain char may be signed and 0xE4 would then compare as negative.
  const auto byte = static_cast<unsigned char>(lead);
  return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// One pass, so that a slot inside an inserted text is never taken for one of the text's own.
std::string fillSlots(std::string_view text, std::string_view slot, int a, std::string_view text1, int b,
                      std::string_view text2) {
  std::string filled;
  for (int number = 0;; ++number) {
    const auto at = text.find(slot);
    // Without a further slot the position is npos, and substr takes all the rest.
    filled += text.substr(0, at);
    if (at == std::string_view::npos) return filled;
    // A number that matches neither a nor b puts the slot back as it was, but still counts. If a
    // and b are equal, text1 wins.
    filled += number == a ? text1 : number == b ? text2 : slot;
    text.remove_prefix(at + slot.size());
  }
}

}  // namespace

std::vector<int> StrToVector(std::string_view text, char separator) {
  std::vector<int> numbers;
  std::string token;
  for (const char byte : text) {
    if (byte == separator || token.size() == kLongestNumber) {
      // An empty token reads as 0, so "1,,2" gives 1, 0, 2, while a separator at the very end adds
      // nothing.
      numbers.push_back(std::atoi(token.c_str()));
      token.clear();
    } else {
      token += byte;
    }
  }
  if (!token.empty()) numbers.push_back(std::atoi(token.c_str()));
  return numbers;
}

std::vector<std::string> StrToVectorString(std::string_view text, char separator) {
  std::vector<std::string> tokens;
  while (!text.empty()) {
    const auto length = std::min(text.find(separator), text.size());
    tokens.emplace_back(text.substr(0, std::min(length, kLongestToken)));
    // Drops the whole token and its separator, even when the stored copy was cut to 511 bytes. The
    // minimum covers the last token, which has no separator after it.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return tokens;
}

IdCountList StrToIdCounts(std::string_view text) {
  const auto numbers = StrToVector(text);
  IdCountList pairs;
  // Testing i + 1 rather than size() - 1 avoids unsigned wrap-around on an empty list. "7,2,9"
  // gives the one pair 7, 2.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) pairs.push_back({numbers[i], numbers[i + 1]});
  return pairs;
}

void mergeIdCount(IdCountList& pairs, IdCount more) {
  const auto same = std::ranges::find(pairs, more.id, &IdCount::id);
  if (same == pairs.end()) return pairs.push_back(more);
  // Saturates, so a count near the int limit stays there and does not turn negative.
  same->count = sat::add(same->count, more.count);
}

std::string ChangeStrStr(std::string_view text, int a, std::string_view text1, int b, std::string_view text2) {
  return fillSlots(text, "%s", a, text1, b, text2);
}

std::string ErrorCodeText(int code) { return "Error Code:" + std::to_string(code); }

std::string ChangeStrStr(std::string_view text, int n, float x) {
  // Slots count from 0, so -1 matches none and the second text is unused.
  return fillSlots(text, "%d", n, std::to_string(sat::toInt(x)), -1, {});
}

void correctUtfBytes(std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto length = announcedLength(text[at]);
    if (!isContinuation(text[at]) && length <= 3 && CharLength(std::string_view(text).substr(at)) == length) {
      at += length;
    } else {
      text[at++] = '?';
    }
  }
}

int CountChars(std::string_view text) {
  // Each character has one byte that is not a continuation, so two three-byte characters count as
  // 6 - 4 = 2.
  return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, isContinuation));
}

std::size_t CharLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto limit = std::min(announcedLength(text[0]), text.size());
  // Starts at 1, so a loop that steps by this length always advances on text that is not empty,
  // even over a broken byte.
  std::size_t length = 1;
  while (length < limit && isContinuation(text[length])) ++length;
  return length;
}

std::string WriteJson(std::string_view id, int roleId, std::string_view roleName, int roleLevel, int zoneId,
                      std::string_view zoneName, int balance, int vip, std::string_view partyName) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  const auto text = [&](const char* key, std::string_view value) {
    writer.Key(key);
    // The copy supplies the closing zero that a string_view may lack; a zero inside the value ends
    // it early.
    writer.String(std::string(value).c_str());
  };
  const auto number = [&](const char* key, int value) {
    writer.Key(key);
    writer.Int(value);
  };
  writer.StartObject();
  text("_id", id);
  number("roleId", roleId);
  text("roleName", roleName);
  number("roleLevel", roleLevel);
  number("zoneId", zoneId);
  text("zoneName", zoneName);
  number("balance", balance);
  number("vip", vip);
  text("partyName", partyName);
  writer.EndObject();
  // The returned string copies the characters before the local buffer is destroyed.
  return buffer.GetString();
}

}  // namespace velk::GameTools
