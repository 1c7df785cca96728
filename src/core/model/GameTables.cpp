/*
 * Loads the JSON tables and answers lookups on them. The Read methods each replace their own part
 * of the state, so they have to run before the lookups that use it, and running one again
 * invalidates the references and pointers handed out from the part it clears. Texts, skills and
 * buffs are found by their position in the file, items by an id key, and NPC names by a scan of a
 * document kept whole.
 */
#include "core/model/GameTables.h"

#include "core/model/Strings.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"

namespace velk {

bool GameTools::getJsonFromFile(std::string_view path, Json& document) {
  const std::string text = Assets::read(path).value_or("");
  // A text that begins with a zero byte counts as empty too.
  if (text.empty() || text[0] == '\0') {
    Log::fault("read json file[{}] error!", path);
    return false;
  }
  std::string error;
  document = Json::parse(text, &error);
  // A parse error is only logged: the result is still true, so true means that the file had
  // content, not that the document is usable.
  if (!error.empty()) Log::fault("GetParseError {} in {}", error, path);
  return true;
}

namespace {

// The equipment items whose "AttNum" the client fixes, whatever their rows say.
constexpr int kFirstEquipment = 13000;
// Indexed by the item's id less kFirstEquipment: 13000 gets 6, 13003 gets 10 and 13006, the last
// one covered, gets 1.
constexpr int kEquipmentAttNum[] = {6, 4, 6, 10, 4, 5, 1};

// The result of the read is ignored on purpose of the return value: after a missing file the
// caller gets a default document.
Json readTable(std::string_view name) {
  Json rows;
  GameTools::getJsonFromFile(fmt::format("excel/velk.{}.json", name), rows);
  return rows;
}

// Turns an index from outside into a pointer, or null when it is negative or past the end. The
// signed size keeps a negative index from being compared as a huge unsigned one.
template <class Row>
const Row* rowAt(const std::vector<Row>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void GameTables::ReadStr() {
  mStrTable.clear();
  for (const Json& row : readTable("str_str").items()) {
    // The row's position becomes its number in text(), so a row must not be skipped, even an empty
    // one. The string is repaired in place, through the reference that emplace_back returns.
    GameTools::correctUtfBytes(mStrTable.emplace_back(row["chn"].asString()));
  }
  mStrFbBig = readTable("str_fbbig");
  mStrFbSmall = readTable("str_fbsmall");
  mStrPath = readTable("str_path");
  mStrFbStory = readTable("str_fbstory");
  mStrCountry = readTable("str_country");
  mStrFbTeam = readTable("str_fbteam");
  mNameXing = readTable("name_xing");
  mNameName = readTable("name_name");
  mNpcNpc = readTable("npc_npc");
}

void GameTables::ReadItem() {
  mItemMap.clear();
  for (const Json& row : readTable("item_item").items()) {
    CItem item{.mId = row["Id"].asInt(),
               .mCategory = row["Category"].asInt(),
               .mName = row["Name_cn"].asString(),
               .mDes = row["Des_cn"].asString(),
               .mBuyPrice = row["BuyPrice"].asInt(),
               .mLevel = row["Level"].asInt(),
               .mWuXing = row["WuXing"].asInt(),
               .mAttType = row["AttType"].asInt(),
               .mAttNum = row["AttNum"].asInt(),
               .mPercent = row["Percent"].asInt()};
    // The lower bound is tested first, so the difference is never negative when it is used as an
    // index.
    if (item.mId >= kFirstEquipment && item.mId - kFirstEquipment < std::ssize(kEquipmentAttNum)) {
      item.mAttNum = kEquipmentAttNum[item.mId - kFirstEquipment];
    }
    // When an id occurs twice, the later row wins.
    mItemMap[item.mId] = item;
  }
}

void GameTables::ReadSkill() {
  mSkillTable.clear();
  for (const Json& row : readTable("skill_skill").items()) {
    // mId is stored but not used by skill(), which takes the id as a position; the file's rows
    // must therefore stand in id order, starting from 0 without gaps.
    mSkillTable.push_back({.mId = row["Id"].asInt(),
                           .mName = row["Name_cn"].asString(),
                           .mDes = row["Des_cn"].asString(),
                           .mNext = row["Next_cn"].asString(),
                           .mQian = row["QianNeng"].asString()});
  }
}

void GameTables::ReadBuff() {
  mBuffTable.clear();
  for (const Json& row : readTable("buff_buff").items()) {
    mBuffTable.push_back({.mId = row["Id"].asInt(),
                          .mName = row["Name_cn"].asString(),
                          .mPercent = row["Percent"].asInt(),
                          .mCast = row["Cast2"].asString(),
                          .mDes = row["Des_cn"].asString()});
  }
}

const std::string& GameTables::text(int row) const {
  // Static, because the method returns a reference that must outlive the call when there is no
  // row.
  static const std::string kNone;
  const auto* text = rowAt(mStrTable, row);
  if (!text) Log::fault("the text table has no row {}", row);
  return text ? *text : kNone;
}

std::string GameTables::text(int row, std::string_view first) const {
  return GameTools::ChangeStrStr(text(row), 0, first);
}

std::string GameTables::text(int row, std::string_view first, std::string_view second) const {
  return GameTools::ChangeStrStr(text(row), 0, first, 1, second);
}

std::string GameTables::text(int row, int number) const {
  // Not through ChangeStrStr's float, which would round a large number.
  std::string filled = text(row);
  // Only the first slot is filled, and a row without one comes back unchanged. A float would turn
  // 16777217 into 16777216.
  if (const auto slot = filled.find("%d"); slot != std::string::npos) filled.replace(slot, 2, std::to_string(number));
  return filled;
}

const CItem* GameTables::item(int id) const {
  const auto found = mItemMap.find(id);
  return found == mItemMap.end() ? nullptr : &found->second;
}

const CSkill* GameTables::skill(int id) const { return rowAt(mSkillTable, id); }

// Kinds count from 1, so kind 1 is the first row. Testing the kind first also keeps the
// subtraction from overflowing at the lowest int.
const CBuffInfo* GameTables::buff(int kind) const { return kind > 0 ? rowAt(mBuffTable, kind - 1) : nullptr; }

std::string GameTables::itemName(int id) const {
  const CItem* row = item(id);
  return row ? row->GetName() : "";
}

std::string GameTables::npcName(int npcId) const {
  // Scans the rows on each call and stops at the first match.
  for (const Json& row : mNpcNpc.items()) {
    if (row["Npc_Id"].asInt() == npcId) return row["Name_cn"].asString();
  }
  return "";
}

std::string GameTables::GetItemImgPath(int id) { return fmt::format("img/item_{}.png", id); }

std::string GameTables::GetItemImgIcoPath(int id) { return fmt::format("img/ico_{}.png", id); }

}  // namespace velk
