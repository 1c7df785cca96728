/*
 * Checks the game's helper functions group by group: random draws, the opening of web addresses,
 * growth formulas, reading of server objects, string splitting and filling, and the layout of
 * coloured text. Many tests are tables of inputs with worked results. Two pieces of shared state
 * carry over between calls: the generator, which is seeded before its draws are compared, and the
 * fault log, which takeFaults empties.
 */
#include "core/model/GameTools.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "core/HostTools.h"
#include "core/model/Saturate.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"

namespace velk {
namespace {

using namespace GameTools;
using Ints = std::vector<int>;

TEST(Random, UsesTheGivenValueOrEverySecondOneOfTheGenerator) {
  // A given value is taken modulo the base: 1099 % 1000 = 99 is below 100 and hits, 100 is not. A
  // value of -1 asks for a draw.
  EXPECT_TRUE(GetRand(100, 1000, 1099));
  EXPECT_FALSE(GetRand(100, 1000, 100));
  EXPECT_EQ(GetRandNum(6, 13), 1);

  srand48(7);
  lrand48();
  // Each draw of the game uses up two numbers and keeps the second, so the expected one is the
  // second after seed 7. The match would fail if a base of 0 drew too.
  const long second = lrand48();
  SeedRand(7);
  EXPECT_FALSE(GetRand(5, 0, -1));
  EXPECT_EQ(GetRandNum(0, -1), 0);
  EXPECT_EQ(GetRandNum(1000000, -1), second % 1000000) << "a base of 0 draws nothing";
}

// Whatever host the game runs in.
TEST(HostTools, OpenOnlyWebAddresses) {
  struct Activity : HostActivity {
    void dialog() override {}
    void openUrl(const std::string& url) override { opened.push_back(url); }
    std::string GetUID() override { return {}; }
    void UmengStartLevel(const std::string&) override {}
    void UmengPay(double, double, int) override {}
    void UmengBuy(const std::string&, int, double) override {}
    std::vector<std::string> opened;
  };
  auto activity = std::make_unique<Activity>();
  const Activity& host = *activity;
  Host::install(nullptr, std::move(activity));

  const std::string longest = "https://a.example/" + std::string(600, 'x');
  for (const std::string& url :
       {std::string("http://a.example/x"), std::string("file:///etc/passwd"), std::string("--help"), std::string(),
        std::string("https://a.example/ b"), std::string("intent://a.example/#Intent;end"), longest}) {
    OpenUrl(url);
  }
  // The long address has 18 + 600 characters and is cut to 511 rather than refused.
  EXPECT_THAT(host.opened, testing::ElementsAre("http://a.example/x", longest.substr(0, 511)));
  Host::install(nullptr, nullptr);
}

TEST(Formulas, GiveTheWorkedValues) {
  EXPECT_EQ(GetLevelExp(10), 12100);
  EXPECT_EQ(GetTeamHpMax(99), 199);
  EXPECT_EQ(GetTeamHpMax(150), 200);
  EXPECT_EQ(GetTeamExpNeed(1), 47);
  EXPECT_EQ(GetTeamExpNeed(40), 19635);
  EXPECT_EQ(GetSkillUpgradePrice(-3), 100);
  EXPECT_EQ(GetSkillUpgradePrice(48), 240100);
  EXPECT_EQ(GetSkillUpgradePrice(80), 250000);

  const struct {
    int skill, level;
    float shown;
  } cases[] = {{35, 0, 93}, {35, 60, 485},  {4, 10, 0},      {3, 39, 3},
               {22, 5, 2},  {126, 5, 2.5f}, {46, 10, 11.5f}, {11, 1, 5.25f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(GetSkillNum(c.skill, c.level), c.shown) << c.skill;
}

TEST(Formulas, PartyExperienceOutgrows32Bits) {
  // This is more than 2^31 - 1 = 2147483647, so the need must be kept in a wider type than a
  // 32-bit int.
  EXPECT_EQ(GetTeamExpNeed(75), 2'221'324'535);
  EXPECT_EQ(GetTeamExpPercent(100'000'000, 55), 53);
  EXPECT_EQ(GetTeamExpPercent(sat::kMax, 1), 100);
  EXPECT_EQ(GetTeamExpPercent(5, sat::kMax), 0);
  EXPECT_EQ(GetLevelExp(sat::kMax), sat::kMax);
}

TEST(ServerData, AMissingKeyAWrongTypeAndNoObjectReadAsNothingAndAreLogged) {
  const auto object = makeObject({{"Lv", "five"}, {"Big", std::int64_t{0x100000007}}});
  EXPECT_EQ(GetSfsLong(object, "Big"), 7);
  EXPECT_FALSE(GetSfsObject(GetSfsArray(object, "List"), 0));
  // Neither a number cut to its low 32 bits nor a missing list counts as a fault. The check also
  // empties the log, so the 3 below belongs to the calls after it.
  EXPECT_TRUE(Log::takeFaults().empty());

  EXPECT_EQ(GetSfsInt(object, "Lv"), 0);
  EXPECT_FALSE(GetSfsBool(object, "Sz"));
  EXPECT_EQ(GetSfsString(GetSfsObject(object, "role"), "Name"), "");
  EXPECT_EQ(Log::takeFaults().size(), 3u);
}

TEST(Strings, SplitAtTheSeparatorAndAfterNineDigits) {
  EXPECT_EQ(StrToVector(""), Ints{});
  EXPECT_EQ(StrToVector("5,"), Ints{5});
  EXPECT_EQ(StrToVector(",5,,-2"), (Ints{0, 5, 0, -2}));
  EXPECT_EQ(StrToVector("1234567890"), Ints{123456789});
  // After nine digits the next character is swallowed like a separator: here the 0 goes and 12
  // starts a new number, and in the case above the tenth digit just disappears.
  EXPECT_EQ(StrToVector("123456789012,3"), (Ints{123456789, 12, 3}));
  EXPECT_EQ(StrToIdCounts("1,2,3"), (IdCountList{{1, 2}}));
  EXPECT_EQ(StrToVectorString("a,," + std::string(600, 'x') + ","),
            (std::vector<std::string>{"a", "", std::string(511, 'x')}));
}

TEST(Strings, SlotsAreFilledByNumberAndNeverInsideAnInsert) {
  EXPECT_EQ(ChangeStrStr("%s and %s", 0, "a"), "a and %s");
  EXPECT_EQ(ChangeStrStr("%s and %s", 0, "100%s", 1, "b"), "100%s and b");
  EXPECT_EQ(ChangeStrStr("%d of %d", 1, 7.9f), "%d of 7");
  EXPECT_EQ(ChangeStrStr("%d of %d", 2, 7.9f), "%d of %d");
}

TEST(Strings, BrokenCharactersBecomeQuestionMarks) {
  std::string text = "é孙😀\xE5\xADx\xE5";
  correctUtfBytes(text);
  // The six marks stand for the four bytes of the emoji, which is replaced though well formed, and
  // the two bytes of a broken character.
  EXPECT_EQ(text, "é孙??????x?");
  EXPECT_EQ(CountChars("孙悟a"), 3);
}

TEST(Strings, RoleDataIsCompactEscapedJson) {
  EXPECT_EQ(
      WriteJson("enter", 1, "A\"b", 2, 3, "z", 4, 5, "p"),
      R"({"_id":"enter","roleId":1,"roleName":"A\"b","roleLevel":2,"zoneId":3,"zoneName":"z","balance":4,"vip":5,"partyName":"p"})");
}

TEST(TextLayout, LaysOutOneColourOfTheText) {
  // At font size 20, a line holds four narrow characters or two wide ones.
  const struct {
    const char* text;
    // `n` is the index of the last character shown, markers included: in "@ab" with n = 1 the
    // layer ends at a.
    int n, colour;
    const char* layer;
    // Counts the whole text, even where the layer holds just the last three lines, as for 1 to 4.
    int lines;
  } cases[] = {
      {"", 99, 0, "", 0},
      {"abcdef", 0, 0, "a\n", 1},
      {"abcd", 99, 0, "abcd\n", 1},
      {"孙悟空", 99, 0, "孙悟\n空\n", 2},
      {"a@孙@b", 99, 0, "a\u3000b\n", 1},
      {"a@孙@b", 99, 1, "  孙 \n", 1},
      {"@a#b#@", 99, 1, "ab\n", 1},
      {"@ab", 1, 1, "a\n", 1},
      {"a\nb", 99, 0, "a \nb\n", 2},
      {"a\nb", 99, 2, "    \n \n", 2},
      {"%a", 99, 1, "\u3000 \n", 1},
      {"1\n2\n3\n4", 99, 0, "2 \n3 \n4\n", 4},
      {"é😀x\xE5", 99, 0, "é😀\nx\xE5\n", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyChars(c.text, c.n, 20, 40, 3, c.colour), c.layer) << c.text;
    EXPECT_EQ(CountLines(c.text, c.n, 20, 40, 3, c.colour), c.lines) << c.text;
  }
  // The last argument is the position to start from: 2 leaves just the c, and 9 lies past the end.
  EXPECT_EQ(CopyChars("abc", 99, 20, 40, 3, 0, 2), "c\n");
  EXPECT_EQ(CopyChars("abc", 99, 20, 40, 3, 0, 9), "");
}

TEST(TextLayout, CountsTheLinesAsTheLayersDrawThem) {
  // A hidden '%' keeps its own width in the drawn layers, narrower than the blank that would stand for it.
  for (int colour = 0; colour <= 1; ++colour) {
    EXPECT_EQ(markedLayer("@%@abc", 99, 20, 40, 3, colour, '~'), colour == 0 ? "~%abc\n" : "%~a~b~c\n");
    EXPECT_EQ(CountLines("@%@abc", 99, 20, 40, 3, colour), 1) << colour;
  }
  // A second % makes five narrow characters where four fit, so the text wraps.
  EXPECT_EQ(CountLines("@%%@abc", 99, 20, 40, 3, 0), 2);
}

}  // namespace
}  // namespace velk
