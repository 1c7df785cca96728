// The server has its own copy of a few formulas and of the attribute order; these tests hold it to the client's.
#include <gmock/gmock.h>
#include <unicode/uchar.h>

#include "core/model/Codes.h"
#include "core/model/Formulas.h"
#include "localserver/model/Dungeons.h"
#include "platform/base/Utf8.h"

namespace velk::server {
namespace {

// The client judges chat lines without ICU, and names are judged by the same tables: they must be Unicode's own.
TEST(ServerModel, TheBlanksAndWhatDrawsNothingAreThoseOfTheUnicodeData) {
  // These five code points lack the White_Space property, so u_isUWhiteSpace rejects them, yet
  // they draw as blanks. isBlank must accept them besides the ICU set, and nothing further.
  constexpr char32_t kDrawnAsBlanks[] = {0x115f, 0x1160, 0x2800, 0x3164, 0xffa0};
  // The whole code space is walked, surrogates included. ASSERT ends the test at the first code
  // point that differs, where EXPECT could print more than a million failures.
  for (char32_t code = 0; code <= 0x10ffff; ++code) {
    const auto unicode = static_cast<UChar32>(code);
    const bool blank = u_isUWhiteSpace(unicode) || std::ranges::find(kDrawnAsBlanks, code) != std::end(kDrawnAsBlanks);
    ASSERT_EQ(isBlank(code), blank) << std::hex << unicode;
    ASSERT_EQ(isDefaultIgnorable(code), u_hasBinaryProperty(unicode, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        << std::hex << unicode;
  }
}

TEST(ServerModel, LevelsNeedWhatTheClientShows) {
  // Each level is compared rather than a sample, so a formula that goes wrong only past some
  // threshold or at kMaxLevel itself still shows.
  for (int level = 1; level <= kMaxLevel; ++level) {
    Account account{.level = level};
    EXPECT_EQ(account.expNeed(), GameTools::GetTeamExpNeed(level));
    EXPECT_EQ(account.maxHealth(), GameTools::GetTeamHpMax(level));
    EXPECT_EQ(Hero{.level = level}.expNeed(), GameTools::GetLevelExp(level));
  }
}

TEST(ServerModel, AUnitsAttributesStandWhereTheClientReadsThem) {
  // The values differ from one another as far as possible, so that two attributes that changed
  // places are noticed.
  const Hero hero{.id = 77, .npc = 3, .level = 20, .exp = 9, .star = 1, .points = {11, 12, 13}, .skills = {4, 5, 6}};
  const Unit unit{.hero = hero, .place = 2, .sp = 50};
  const IntArray att = npcEntry(unit)->getObject("Hero")->getIntArray("Att");
  // ASSERT, because the loop below indexes att with NpcAtt values and would read past the end of a
  // shorter array.
  ASSERT_EQ(att.size(), std::size_t{NPC_ATT_COUNT});
  // The third skill, 6, is the one read at NPC_ATT_SKILL2_LV. The points spent are 11 + 12 + 13 =
  // 36, and the 21 still free make 57 in all for this hero.
  const std::pair<NpcAtt, int> expected[] = {{NPC_ATT_HERO_ID, 77},
                                             {NPC_ATT_NPC_ID, 3},
                                             {NPC_ATT_LEVEL, 20},
                                             {NPC_ATT_STAR, 1},
                                             {NPC_ATT_SP_GAIN, 30},  // a talent adds to this, so 0 would slow the hero
                                             {NPC_ATT_ATTACK, unit.stats.attack},
                                             {NPC_ATT_DEFENCE, unit.stats.defence},
                                             {NPC_ATT_HP, unit.stats.health},
                                             {NPC_ATT_HIT, unit.stats.hit},
                                             {NPC_ATT_POS, 2},
                                             {NPC_ATT_DOT0, -1},
                                             {NPC_ATT_DOT6, -2},
                                             {NPC_ATT_OPEN_SKILL, 1},
                                             {NPC_ATT_SKILL1_LV, 4},
                                             {NPC_ATT_SKILL2_LV, 6},
                                             {NPC_ATT_LI, 11},
                                             {NPC_ATT_FREE_POINTS, 21},
                                             {NPC_ATT_SP, 50}};
  for (const auto& [index, value] : expected) EXPECT_EQ(att[index], value) << index;
}

TEST(ServerModel, APointIsWorthWhatTheCultivationPanelPreviews) {
  // The two heroes differ in their points alone, so subtracting their stats leaves just what the
  // points add.
  const Hero before{.npc = 0, .level = 10, .star = 2};
  Hero after = before;
  after.points = {9, 9, 9};
  const IntArray tmpl = npcEntry({before})->getObject("Npc")->getIntArray("Att");
  // At star 2 this is the base growth plus four times the star growth.
  const double grade = tmpl[TMPL_ATT_GROWTH_BASE] + 2 * tmpl[TMPL_ATT_GROWTH_STAR] * before.star;
  // The 9 is the number of points put into each of the three attributes above and has to change
  // with them.
  const auto preview = [&](TmplAtt growth, double factor) { return 9 * grade * factor * tmpl[growth] * 0.001; };
  // A preview may have a fraction, so a difference of up to 1 is let through.
  EXPECT_NEAR(statsOf(after).attack - statsOf(before).attack, preview(TMPL_ATT_LI_GROWTH, 0.001), 1);
  EXPECT_NEAR(statsOf(after).health - statsOf(before).health, preview(TMPL_ATT_TI_GROWTH, 0.0057), 1);
  EXPECT_NEAR(statsOf(after).defence - statsOf(before).defence, preview(TMPL_ATT_YU_GROWTH, 0.0047), 1);
}

}  // namespace
}  // namespace velk::server
