/*
 * Keeps the server's role record and the state derived from it: tutorial step, dungeon record and
 * the party of the current team's hero. SaveUserInfo has to build the teams before SaveRoleData
 * can fill a party, because hero() is null until then. Level, items and dungeon index are not
 * cached but read from the record at each call. The push handlers at the end turn server messages
 * into notices and floating gains through the Overlays base.
 */
#include "core/CUserData.h"

#include <algorithm>

#include "core/HostTools.h"
#include "core/model/Saturate.h"
#include "platform/base/Clock.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

using namespace GameTools;

namespace {

constexpr int EVENT_STOP_SET[] = {40, 80, 90, 401, 402, 500, 200001};

// The party level that opens each of the six places of the lineup after the first three.
constexpr int kOpenPlaces = 3;
constexpr int kPlaceLevels[] = {5, 15, 30};

// Some replies are the role record themselves; when such a one is a refusal, it has nothing but its code.
bool isRoleRecord(const NetObjectPtr& object) {
  constexpr std::string_view kRoleKeys[] = {"TeachCount", "Lv", "FbIndex", "BagList"};
  return std::ranges::any_of(kRoleKeys, [&](std::string_view key) { return ContainsKey(object, key); });
}

}  // namespace

// GameTables is the first base in the class, so it is already built when Overlays receives it.
// That order of bases must stay.
CUserData::CUserData() : Overlays(static_cast<const GameTables&>(*this)), mUId(GetUId()) { SeedRand(Clock::seed()); }

bool CUserData::SaveRoleData(const NetObjectPtr& role) {
  if (!isRoleRecord(role)) return false;
  // Most replies leave the stronghold out.
  if (const auto stronghold = GetSfsObject(mRoleData, "Shanzhai"); stronghold && !ContainsKey(role, "Shanzhai")) {
    // The old record is about to be replaced, so its stronghold has to move into the new one
    // first.
    PutSfsObject(role, "Shanzhai", stronghold);
  }
  mRoleData = role;
  mTeachStep = roleInt("TeachCount");
  SaveFbData(GetSfsObject(role, "FbData"));
  // GetFbIndex reads mRoleData, so this must follow the assignment above. Without a hero the
  // record is still kept, only the party is not built.
  if (CRole* current = hero()) current->mFbIndex = GetFbIndex();
  if (const auto entries = GetSfsArray(role, "TeamArr")) InitTeam(entries);
  return true;
}

void CUserData::SaveUserInfo(const NetObjectPtr& reply) {
  // Drops every team first, so pointers taken earlier from GetTeam or hero() are no longer valid.
  // Roles beyond kTeamCount are ignored, and places without a role stay empty.
  mTeamList = {};
  const auto roles = GetSfsObjects(reply, "arrRole");
  for (std::size_t i = 0; i < std::min(roles.size(), mTeamList.size()); ++i) {
    CTeam& team = mTeamList[i].emplace();
    team.AddMember({.mId = GetSfsInt(roles[i], "Id"), .mName = roles[i]->stringOr("Name")});
    team.SetHero(0);
  }
}

void CUserData::InitTeam(const NetArrayPtr& entries) {
  CRole* current = hero();
  if (!current || !entries) return;
  current->ClearNpcList();
  for (const NetObjectPtr& entry : *entries) {
    // An entry whose "Hero" is null adds no unit, so the party can be shorter than the list.
    if (!IsNull(entry, "Hero")) current->AddNpc(entry, this);
  }
}

// Refusing an index out of range is what lets GetTeam use mCurTeam unchecked. A team in range may
// still be empty.
bool CUserData::SetCurTeam(int team) {
  if (team < 0 || team >= kTeamCount) return false;
  mCurTeam = team;
  return true;
}

CTeam* CUserData::GetTeam() {
  auto& team = mTeamList[mCurTeam];
  return team ? &*team : nullptr;
}

CRole* CUserData::hero() {
  CTeam* team = GetTeam();
  return team ? team->GetHero() : nullptr;
}

std::optional<CNpc> CUserData::lentHero() const {
  const NetObjectPtr entry = GetSfsObject(mRoleData, "FriendObj");
  return entry ? std::optional(CNpc(entry, this)) : std::nullopt;
}

void CUserData::SetFbMapSvrBack(bool answered) {
  mSvrBack = answered;
  mSvrWait = !answered;
  // An answer leaves the stamp alone, so it goes on telling when the latest request began.
  if (!answered) mSvrWaitTime = nowStamp();
}

std::uint32_t CUserData::nowStamp() { return static_cast<std::uint32_t>(Clock::nowMs()); }

// Unsigned, or the time would lie before 0, the stamp of "never", for half of every 49 days.
int CUserData::GetNowTime() { return static_cast<int>(nowStamp() / 1000); }

void CUserData::AddTeachStep() { mTeachStep = sat::add(mTeachStep, 1); }

int CUserData::GetFbSmallMaxCount(int chapter) const {
  const auto stages = StrToVector(roleString("MapList"));
  return chapter >= 0 && chapter < std::ssize(stages) ? stages[chapter] : 0;
}

// Takes the first entry of this id with a positive count and does not add up duplicates: counts 0,
// 3 and 2 give 3.
int CUserData::GetItemNum(int id, const NetObjectPtr& record) {
  if (id < 0 || !ContainsKey(record, "BagList")) return 0;
  for (const IdCount& item : StrToIdCounts(GetSfsString(record, "BagList"))) {
    if (item.id == id && item.count > 0) return item.count;
  }
  return 0;
}

bool CUserData::holdsAnyOf(int firstItem, int lastItem) const {
  for (int id = firstItem; id <= lastItem; ++id) {
    if (GetItemNum(id) > 0) return true;
  }
  return false;
}

// Slots 0 to 2 are open from the start, slots 3, 4 and 5 need level 5, 15 and 30, and slot 6 or
// higher stays shut.
bool CUserData::GetTeamUnLock(int slot) const {
  if (slot < kOpenPlaces) return true;
  return slot - kOpenPlaces < std::ssize(kPlaceLevels) && roleInt("Lv") >= kPlaceLevels[slot - kOpenPlaces];
}

bool CUserData::CheckEventStop(int code) { return std::ranges::count(EVENT_STOP_SET, code) > 0; }

Ui CUserData::GetItemImg(int id) { return Ui::makeImage(GetItemImgPath(id)); }

Ui CUserData::GetItemImgIco(int id) { return Ui::makeImage(GetItemImgIcoPath(id)); }

void CUserData::SvrNotice(const NetObjectPtr& push) {
  if (GetSfsInt(push, "code") == 0) ShowNotice(GetSfsString(push, "Str"));
}

void CUserData::SvrSzAlert(const NetObjectPtr& push) {
  if (GetSfsInt(push, "code") != 0) return;
  // Stays set until clearDefenseAlert is called or the next such push replaces it.
  mDefenseAlert = GetSfsInt(push, "Alert");
  const int row = GetSfsInt(push, "Result") != 0 ? TEXT_RAID_SUFFERED : TEXT_RAID_REPELLED;
  ShowNotice(text(row, GetSfsString(push, "Date"), GetSfsString(push, "Enemy")));
}

void CUserData::SvrAddItem(const NetObjectPtr& push) {
  IdCountList items;
  for (const auto& item : GetSfsObjects(push, "AddItem"))
    items.push_back({GetSfsInt(item, "Id"), GetSfsInt(item, "Num")});
  ShowGains(items);
}

}  // namespace velk
