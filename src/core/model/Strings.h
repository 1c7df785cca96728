// Splitting, filling and repairing texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct IdCount {
  int id = 0;
  int count = 0;
  bool operator==(const IdCount&) const = default;
};
using IdCountList = std::vector<IdCount>;

namespace GameTools {

// A number is cut after nine characters, so it always fits; its tenth character is dropped.
std::vector<int> StrToVector(std::string_view text, char separator = ',');
std::vector<std::string> StrToVectorString(std::string_view text, char separator = ',');

// The pairs of "id,count,id,count"; a lone number at the end is ignored.
IdCountList StrToIdCounts(std::string_view text);
// Adds to the count of the pair with that id, or appends the pair.
void mergeIdCount(IdCountList& pairs, IdCount more);

// Puts text1 in the "%s" slot numbered a and text2 in the one numbered b, counting from 0. Other slots stay.
std::string ChangeStrStr(std::string_view text, int a, std::string_view text1, int b = -1, std::string_view text2 = {});

// What a refusal says when the text table has no row for its code.
std::string ErrorCodeText(int code);

// Puts x, cut to an integer, in the "%d" slot numbered n.
std::string ChangeStrStr(std::string_view text, int n, float x);

// Turns every byte that is not part of a character of up to three bytes into '?'.
void correctUtfBytes(std::string& text);

int CountChars(std::string_view text);

// The length in bytes of the text's first character, never more than is there.
std::size_t CharLength(std::string_view text);

// A text from the server as this platform shows it.
inline std::string GetPlatformStr(std::string text) { return text; }

// The role data that the channel SDK is given, as compact JSON.
std::string WriteJson(std::string_view id, int roleId, std::string_view roleName, int roleLevel, int zoneId,
                      std::string_view zoneName, int balance, int vip, std::string_view partyName);

}  // namespace GameTools
}  // namespace velk
