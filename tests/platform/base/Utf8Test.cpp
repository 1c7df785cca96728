#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(Utf8, MalformedBytesBecomeReplacementCharactersOrSpoilTheWholeText) {
  EXPECT_EQ(decodeUtf8("aé悟😀"), U"aé悟😀");
  EXPECT_EQ(decodeWellFormedUtf8("aé悟😀\ufffd"), U"aé悟😀\ufffd");
  // A stray continuation, a truncated character, an overlong form, a surrogate, past U+10FFFF, no lead at all.
  for (std::string_view bad : {"\x80", "\xe6\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
    EXPECT_EQ(decodeUtf8(std::string(bad) + "z"), std::u32string(bad.size(), kReplacementCharacter) + U"z");
    EXPECT_EQ(decodeWellFormedUtf8("a" + std::string(bad) + "z"), std::nullopt);
  }
}

}  // namespace
}  // namespace velk
