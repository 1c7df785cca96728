// The data tables under "excel/", read once. This is the part of the player state that the battle rules need.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Rows.h"
#include "platform/base/Json.h"

namespace velk {

namespace GameTools {

// False, with the document left as it was, when the file is missing or empty. One that does not parse has no rows.
bool getJsonFromFile(std::string_view path, Json& document);

}  // namespace GameTools

class GameTables {
 public:
  // The text table and the documents that are kept whole.
  void ReadStr();
  void ReadItem();
  void ReadSkill();
  void ReadBuff();

  // A row of the text table (see TextRows.h); empty when there is no such row.
  const std::string& text(int row) const;

  // The row with its "%s" slots filled in order, or with its "%d" slot filled.
  std::string text(int row, std::string_view first) const;
  std::string text(int row, std::string_view first, std::string_view second) const;
  std::string text(int row, int number) const;

  // Null when the table has no such row.
  const CItem* item(int id) const;
  const CSkill* skill(int id) const;
  const CBuffInfo* buff(int kind) const;

  // Empty when the table has no such row.
  std::string itemName(int id) const;
  std::string npcName(int npcId) const;

  static int GetItemType(int id) { return id / 1000; }
  static std::string GetItemImgPath(int id);
  static std::string GetItemImgIcoPath(int id);

  std::vector<std::string> mStrTable;
  Json mStrFbBig;    // chapter titles
  Json mStrFbSmall;  // stage names
  Json mStrPath;
  Json mStrFbStory;
  Json mStrCountry;
  Json mStrFbTeam;  // team dungeon names
  Json mNameXing;   // surnames
  Json mNameName;   // given names
  Json mNpcNpc;
  std::map<int, CItem> mItemMap;
  std::vector<CSkill> mSkillTable;
  std::vector<CBuffInfo> mBuffTable;
};

}  // namespace velk
