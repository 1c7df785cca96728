/*
 * Checks that asset paths cannot climb out of the pack, and that absent or malformed JSON reads as
 * null and is reported.
 */
#include "platform/base/Assets.h"

#include <gmock/gmock.h>

#include "platform/base/Log.h"

namespace velk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Assets, RefusesPathsThatLeaveThePack) {
  for (const char* path : {"", "..", "../secret", "img/../../secret", "/etc/passwd"}) {
    EXPECT_FALSE(Assets::fullPath(path)) << path;
  }
  EXPECT_EQ(Assets::fullPath("img/../ui/a.png"), Assets::root() + "/ui/a.png");
}

TEST(Assets, MissingDocumentIsReportedOnceAndReadsAsNull) {
  EXPECT_TRUE(Assets::readJson("excel/none.json").isNull());
  // Indexing a null value gives null again, so a whole chain of lookups ends in the fallback.
  EXPECT_EQ(Assets::readJson("excel/none.json")[3]["chn"].asString("fallback"), "fallback");
  EXPECT_THAT(Log::takeFaults(), ElementsAre(HasSubstr("excel/none.json")));
}

TEST(Json, ValueOutlivesItsDocumentAndErrorsNameTheLine) {
  const Json row = Json::parse(R"([{"x": 1e99}])")[0];
  // The parsed document was a temporary and is gone by now. 1e99 does not fit an int and is
  // clamped to the largest one.
  EXPECT_EQ(row["x"].asInt(), 2147483647);

  std::string error;
  EXPECT_TRUE(Json::parse("[1,\n2,,]", &error).isNull());
  EXPECT_THAT(error, HasSubstr("line 2"));
}

}  // namespace
}  // namespace velk
