/*
 * Checks what CUserData keeps of the server's role records, how GameTables reads its rows, and
 * which weapons the unit armatures carry. The role tests save one or more records and then read
 * the answers back, so the order of the saves is part of the case. The table tests read either
 * small files written to a ScratchPack or the shipped ones.
 */
#include "core/CUserData.h"

#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/armature/Armature.h"
#include "support/stage/ScratchPack.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

// The entries are merged over the defaults, so a TeachCount given by the test replaces 21.
NetObjectPtr roleWith(NetEntries entries) {
  auto role = makeObject({{"TeachCount", 21}, {"FbIndex", 305}, {"Lv", 5}});
  role->merge(*makeObject(entries));
  return role;
}

TEST(CUserData, ANewRoleRecordKeepsTheStrongholdAndTheUnitsThatItLeavesOut) {
  CUserData data;
  data.SaveRoleData(roleWith({{"TeamArr", makeArray()}}));
  EXPECT_EQ(data.GetTeam(), nullptr);

  const auto someone = makeObject({{"Id", 9}, {"Name", "Sunfist"}});
  data.SaveUserInfo(makeObject({{"arrRole", makeArray({someone, someone, someone, someone})}}));
  EXPECT_FALSE(data.SetCurTeam(3));
  const auto unit = makeObject({{"Npc", makeObject()}, {"Hero", makeObject()}});
  data.SaveRoleData(roleWith(
      {{"Shanzhai", makeObject({{"Lv", 2}})}, {"FbData", makeObject()}, {"TeamArr", makeArray({unit, makeObject()})}}));
  // This record brings none of the three objects. Shanzhai and the units survive it, FbData reads
  // as none afterwards, and the empty entry in TeamArr does not count as a unit.
  data.SaveRoleData(roleWith({{"TeachCount", 22}}));

  EXPECT_EQ(data.GetRoleData()->getObject("Shanzhai")->getInt("Lv"), 2);
  EXPECT_FALSE(data.GetFbData());
  EXPECT_EQ(data.GetTeachStep(), 22);
  EXPECT_EQ(data.hero()->mFbIndex, 305);
  EXPECT_EQ(data.hero()->GetNpcCount(), 1);
}

TEST(CUserData, AReplyWithoutARoleOrABareRefusalLeavesTheRecord) {
  CUserData data;
  data.SaveRoleData(roleWith({}));
  EXPECT_FALSE(data.saveRoleOf(makeObject({{"code", 0}})));
  EXPECT_FALSE(data.SaveRoleData(makeObject({{"code", 500000}, {"p", 1}})));
  EXPECT_EQ(data.GetFbIndex(), 305);
  EXPECT_EQ(data.GetTeachStep(), 21);
}

TEST(CUserData, AnswersQuestionsAboutTheRole) {
  CUserData data;
  EXPECT_EQ(data.GetItemNum(ITEM_TONGQIAN), 0);
  // The list holds pairs of id and count: 10000 has 50, and 23000 comes twice, with 0 and then 3.
  // The last 10001 has no count, so it adds nothing.
  data.SaveRoleData(roleWith({{"BagList", "10000,50,23000,0,23000,3,10001"}, {"MapList", "4,2"}}));
  EXPECT_EQ(data.GetItemNum(ITEM_TONGQIAN), 50);
  EXPECT_EQ(data.GetItemNum(ITEM_SHAIZI), 3);
  EXPECT_EQ(data.GetItemNum(ITEM_YUANBAO), 0);
  EXPECT_EQ(data.GetFbSmallMaxCount(1), 2);
  EXPECT_EQ(data.GetFbSmallMaxCount(2), 0);
  EXPECT_TRUE(data.GetTeamUnLock(3));
  EXPECT_FALSE(data.GetTeamUnLock(4));
  EXPECT_FALSE(data.GetTeamUnLock(6));
}

TEST(CUserData, TheRequestStampMeasuresAcrossItsWrap) {
  CUserData data;
  // The low 32 bits start 10 short of the wrap and stand at 15 after the advance; the unsigned
  // difference 15 - (2^32 - 10) is still 25.
  Clock::fix((std::int64_t{400} << 32) - 10);
  data.SetFbMapSvrBack(false);
  Clock::advance(25);
  EXPECT_EQ(CUserData::nowStamp() - data.mSvrWaitTime, 25u);
  Clock::release();
}

TEST(GameTables, TheLastRowOfAnItemCountsAndABadFileHasNoRows) {
  ScratchPack pack;
  pack.write("excel/velk.item_item.json",
             R"([{"Id": 13003, "AttNum": 1}, {"Id": 5, "Name_cn": "old"}, {"Id": 5, "Name_cn": "new"}])");
  pack.write("excel/velk.buff_buff.json", "[{");
  GameTables tables;
  tables.ReadItem();
  // Item 13003 answers 10 although its row says 1.
  EXPECT_EQ(tables.item(13003)->GetAttNum(), 10);
  EXPECT_EQ(tables.itemName(5), "new");

  tables.ReadBuff();
  // No skill file was written, so this covers a missing file next to the broken one.
  tables.ReadSkill();
  EXPECT_EQ(tables.buff(1), nullptr);
  EXPECT_EQ(tables.skill(0), nullptr);
  EXPECT_FALSE(Log::takeFaults().empty());
}

TEST(GameTables, TheShippedTablesLineUp) {
  GameTables tables;
  tables.ReadStr();
  EXPECT_EQ(std::ssize(tables.mStrTable), TEXT_ROW_COUNT);
  EXPECT_EQ(tables.text(TEXT_ITEM_GAINED, "Coins", "5"), "$Gained Coins x5$");
  EXPECT_EQ(tables.text(TEXT_WIN_CHANCE, 80), "Chance of victory: 80%");
  EXPECT_EQ(tables.mNameName.size(), 30) << "a random name is numbered in thirties";
  // The party screen takes a stage's story from the row at the same position as its name.
  for (int row = 0; row < tables.mStrFbSmall.size(); ++row) {
    // With -1 as its fallback, a story row without `no` cannot match a name row numbered 0.
    EXPECT_EQ(tables.mStrFbStory[row]["no"].asInt(-1), tables.mStrFbSmall[row]["no"].asInt());
  }
}

TEST(UnitArmatures, WeaponsFollowTheQuality) {
  Stage stage;
  const auto armed = [](int model, int quality, const char* bone) {
    return UnitArmatures::ReadArmatureNpc(model, quality)->boneDisplay(bone) != nullptr;
  };
  EXPECT_TRUE(armed(0, 1, "wuqi"));
  EXPECT_FALSE(armed(6, 1, "wuqi"));
  EXPECT_TRUE(armed(6, 2, "wuqi"));
  EXPECT_TRUE(armed(32, 4, "baota"));
  // A grade that the pack lacks would be a fault.
  for (const int model : {0, 2, 3, 6, 7, 10, 11, 12, 15, 30, 31, 32, 33, 35, 36, 37}) {
    for (int quality = 0; quality <= 4; ++quality) UnitArmatures::ReadArmatureNpc(model, quality);
  }
  EXPECT_FLOAT_EQ(UnitArmatures({720, 1280}).GetFightArmScale(), 0.54f);
}

}  // namespace
}  // namespace velk
