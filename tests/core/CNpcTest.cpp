/*
 * Checks how a unit reads its attributes, carries buffs and turns its books into chances, with no
 * stage or screen involved. The tests set attributes and templates directly, then read them
 * through GetAtt and GetMaxAtt, which apply the unlocked talent and the buffs. Names and item data
 * come from a GameTables that the test fills by hand and passes as a pointer.
 */
#include "core/model/CNpc.h"

#include <gtest/gtest.h>

#include "core/model/Formulas.h"
#include "core/model/GameTables.h"
#include "core/model/Saturate.h"

namespace velk {
namespace {

// Attributes are set first and then copied to the maxima, so a later AddAtt finds its ceiling at
// the starting value. The book slots get -1 for no book.
CNpc unitWith(std::initializer_list<std::pair<int, int>> attributes) {
  CNpc unit;
  for (int slot = NPC_ATT_DOT0; slot <= NPC_ATT_DOT6; ++slot) unit.mAtt[slot] = -1;
  for (const auto& [index, value] : attributes) unit.mAtt[index] = value;
  unit.mMaxAtt = unit.mAtt;
  return unit;
}

TEST(CNpc, TakesWhatFitsOfAnEntryAndFindsItsNameInTheTable) {
  GameTables tables;
  tables.mNpcNpc = Json::parse(R"([{"Npc_Id": 7, "Name_cn": "Ginseng Child"}])");
  const auto entry = [](int id) {
    return makeObject(
        {{"Npc", makeObject({{"Att", IntArray{id}}})}, {"Hero", makeObject({{"Att", IntArray(60, 123456789)}})}});
  };
  CNpc unit(entry(7), &tables);
  EXPECT_EQ(unit.GetTemplate().GetName(), "Ginseng Child");
  EXPECT_EQ(unit.GetAtt(NPC_ATT_HERO_ID), 123456789);
  EXPECT_EQ(unit.GetAtt(NPC_ATT_COUNT), 0);

  unit.AddBuff(BUFF_WEAK, 0, 2, 1);
  unit.SetNpc(entry(8), &tables);
  EXPECT_EQ(unit.GetTemplate().GetName(), "");
  EXPECT_TRUE(unit.CheckBuff(BUFF_WEAK));
}

TEST(CNpc, TalentThenBuffsModifyAReadAndOnlyTheEndIsCut) {
  // Talent 62 at stored level 9 gives 50 to hit and dodge, so 100 reads as 150, while crit, which
  // it does not touch, stays at 100 even under BUFF_WEAK.
  const struct {
    int type, talent;
    std::vector<int> buffs;
    int expected;
  } cases[] = {
      {NPC_ATT_ATTACK, 10, {}, 109},
      {NPC_ATT_ATTACK, 122, {BUFF_ATK_DOWN, BUFF_WEAK}, 30},
      {NPC_ATT_DEFENCE, 6, {BUFF_DEF_DOWN, BUFF_WEAK}, 100},
      {NPC_ATT_SP_GAIN, 134, {}, 105},
      {NPC_ATT_HIT, 62, {}, 150},
      {NPC_ATT_DODGE, 62, {}, 150},
      {NPC_ATT_CRIT, 62, {BUFF_WEAK}, 100},
  };
  for (const auto& c : cases) {
    CNpc unit = unitWith({{c.type, 100}, {NPC_ATT_OPEN_SKILL_LV, 9}});
    unit.mTemplate.mAtt[TMPL_ATT_OPEN_SKILL] = c.talent;
    EXPECT_EQ(unit.GetAtt(c.type), 100) << "the talent is still locked";
    unit.SetAtt(NPC_ATT_OPEN_SKILL, 1);
    for (const int kind : c.buffs) unit.AddBuff(kind, 0, 1, 1);
    EXPECT_EQ(unit.GetAtt(c.type), c.expected) << c.talent;
    EXPECT_EQ(unit.GetMaxAtt(c.type), c.expected) << c.talent;
  }

  CNpc unit = unitWith({{NPC_ATT_ATTACK, 100}, {NPC_ATT_OPEN_SKILL, 1}, {NPC_ATT_OPEN_SKILL_LV, 5}});
  unit.mTemplate.mAtt[TMPL_ATT_OPEN_SKILL] = 10;
  // The nearest float to 1.05 is about 1.04999995, so 100 times it is cut to 104.
  EXPECT_EQ(unit.GetAtt(NPC_ATT_ATTACK), 104) << "1.05 falls just short in single precision";
}

// What a talent's text shows (cut to an integer) is what it adds in a fight.
TEST(CNpc, FlatTalentsAddWhatTheirTextsSay) {
  const std::pair<int, int> talents[] = {
      {NPC_ATT_ATTACK, 122}, {NPC_ATT_ATTACK, 146}, {NPC_ATT_DEFENCE, 66}, {NPC_ATT_HIT, 62},      {NPC_ATT_HIT, 70},
      {NPC_ATT_DODGE, 30},   {NPC_ATT_DODGE, 54},   {NPC_ATT_DODGE, 138},  {NPC_ATT_SP_GAIN, 134},
  };
  for (const auto& [type, talent] : talents) {
    for (const int stored : {0, 9, 49}) {
      CNpc unit = unitWith({{NPC_ATT_OPEN_SKILL, 1}, {NPC_ATT_OPEN_SKILL_LV, stored}});
      unit.mTemplate.mAtt[TMPL_ATT_OPEN_SKILL] = talent;
      // The stored level counts from 0 and the one for GetSkillNum from 1: a stored 9 is looked up
      // as 10.
      EXPECT_EQ(unit.GetAtt(type), static_cast<int>(GameTools::GetSkillNum(talent, stored + 1)))
          << talent << " " << stored;
    }
  }
}

TEST(CNpc, SumsAreClampedByAttributeAndNeverOverflow) {
  // Health stops at its maximum of 100 and at 0, attack at 0, but defence may go below: 100 - 500
  // = -400. NPC_ATT_NPC_ID does not change at all, and a sum too large for an int stays at
  // sat::kMax.
  const struct {
    int index, change, expected;
  } cases[] = {{NPC_ATT_HP, 50, 100},         {NPC_ATT_HP, -500, 0},    {NPC_ATT_ATTACK, -500, 0},
               {NPC_ATT_DEFENCE, -500, -400}, {NPC_ATT_NPC_ID, 5, 100}, {NPC_ATT_DODGE, sat::kMax, sat::kMax}};
  for (const auto& c : cases) {
    CNpc unit = unitWith({{c.index, 100}});
    unit.AddAtt(c.index, c.change);
    EXPECT_EQ(unit.GetAtt(c.index), c.expected) << c.index;
  }
}

TEST(CNpc, ARevivalKeepsAFallenUnitAliveButNotActiveAndABuffIsOnlyRefreshed) {
  CNpc unit = unitWith({{NPC_ATT_ACTIVE, 1}});
  EXPECT_FALSE(unit.GetLive());
  EXPECT_FALSE(unit.AddBuff(BUFF_FUHUO, 2, CBuff::kPermanent, -1));
  EXPECT_TRUE(unit.GetLive());
  EXPECT_FALSE(unit.GetActive());

  unit.GetBuff(BUFF_FUHUO)->mNew = false;
  // AddBuff answers false for a new buff and true when it refreshes one. The refresh takes the new
  // source and rounds and sets mNew again, but keeps the old value of -1.
  EXPECT_TRUE(unit.AddBuff(BUFF_FUHUO, 3, 4, 1));
  ASSERT_EQ(unit.GetBuffList().size(), 1u);
  const CBuff& buff = unit.GetBuffList()[0];
  EXPECT_EQ(std::tuple(buff.mFrom, buff.mRounds, buff.mValue, buff.mNew), std::tuple(3, 4, -1, true));
}

TEST(CNpc, BookChancesGrowWithCopiesAndDoubleInHotBlood) {
  GameTables tables;
  tables.mItemMap[18008].mAttNum = BUFF_SHIDUN;
  tables.mItemMap[18018].mAttNum = BUFF_WUDI;
  CNpc unit = unitWith({{NPC_ATT_DOT0, 18008}, {NPC_ATT_DOT1, 18008}, {NPC_ATT_DOT3, 99999}, {NPC_ATT_DOT5, 18018}});
  // Two copies of 18008 make the chance 180, so a roll of 179 hits and 180 misses. Doubled, it is
  // 360.
  EXPECT_EQ(unit.GetQiJingShiDun(&tables, 179), BUFF_SHIDUN);
  EXPECT_EQ(unit.GetQiJingShiDun(&tables, 180), BUFF_NONE);
  EXPECT_EQ(unit.GetQiJingMuDun(&tables, 0), BUFF_NONE);

  unit.AddBuff(BUFF_REXUE, -1, 5, 1);
  EXPECT_EQ(unit.GetQiJingShiDun(&tables, 359), BUFF_SHIDUN);
  EXPECT_EQ(unit.GetQiJingWudi(&tables, 79), BUFF_WUDI);
  EXPECT_EQ(unit.GetQiJingWudi(&tables, 80), BUFF_NONE) << "invincibility is never doubled";

  // The number counts the books held and skips empty slots: 0 and 1 are the two 18008, 2 is 99999,
  // 3 is 18018 from DOT5, and 4 is past the end.
  EXPECT_EQ(unit.GetQiJingAttackSkillBuff(&tables, 2), BUFF_NONE) << "an unknown item";
  EXPECT_EQ(unit.GetQiJingAttackSkillBuff(&tables, 3), BUFF_WUDI);
  EXPECT_EQ(unit.GetQiJingAttackSkillBuff(&tables, 4), BUFF_NONE);
}

}  // namespace
}  // namespace velk
