// The one shared player state: game state, request flags, the server's records and the teams. Through its bases it
// also gives every screen the tables, the overlays and the unit armatures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Overlays.h"
#include "core/UnitArmatures.h"
#include "core/model/CTeam.h"
#include "core/model/GameTools.h"
#include "core/model/TextRows.h"
#include "platform/host/ChannelSdk.h"

namespace velk {

enum ExitRequest : int { EXIT_REQ_NONE, EXIT_REQ_ASKED, EXIT_REQ_DIALOG_STARTED };

class CUserData final : public GameTables, public Overlays, public UnitArmatures {
 public:
  static constexpr int kTeamCount = 3;

  CUserData();

  // Replaces the role record and takes the tutorial step, the dungeon record and the party from it. An empty handle,
  // or a refusal without any role keys, leaves everything as it is and gives false.
  bool SaveRoleData(const NetObjectPtr& role);
  NetObjectPtr GetRoleData() const { return mRoleData; }
  // SaveRoleData with the reply's "role", when it has one.
  bool saveRoleOf(const NetObjectPtr& reply) { return SaveRoleData(GameTools::GetSfsObject(reply, "role")); }
  // Keys that the role record must have.
  int roleInt(std::string_view key) const { return GameTools::GetSfsInt(mRoleData, key); }
  bool roleBool(std::string_view key) const { return GameTools::GetSfsBool(mRoleData, key); }
  std::string roleString(std::string_view key) const { return GameTools::GetSfsString(mRoleData, key); }

  void SaveFbData(NetObjectPtr record) { mFbData = std::move(record); }
  NetObjectPtr GetFbData() const { return mFbData; }
  void SaveFriendHeroData(NetObjectPtr reply) { mFriendHeroData = std::move(reply); }
  NetObjectPtr GetFriendHeroData() const { return mFriendHeroData; }

  // Rebuilds the teams from the "RecvRoles" reply.
  void SaveUserInfo(const NetObjectPtr& reply);
  // Rebuilds the units of the current team's hero.
  void InitTeam(const NetArrayPtr& entries);
  bool SetCurTeam(int team);
  // Null until the roles have arrived.
  CTeam* GetTeam();
  CRole* hero();
  // The hero whom a friend has lent to the party.
  std::optional<CNpc> lentHero() const;

  // False marks a request as in flight and stamps it; true marks it answered.
  void SetFbMapSvrBack(bool answered);
  void MarkAnswered() { SetFbMapSvrBack(true); }
  // Milliseconds in 32 bits: the stamp wraps, and the difference of two is right all the same.
  static std::uint32_t nowStamp();
  // The stamp in seconds.
  static int GetNowTime();
  int SaveDialogXiuxianTime() { return mDialogXiuxianTime = GetNowTime(); }
  int GetDialogXiuxianTime() const { return mDialogXiuxianTime; }

  int GetTeachStep() const { return mTeachStep; }
  void SetTeachStep(int step) { mTeachStep = step; }
  void AddTeachStep();

  // Slot 0 is an AFTER_CMD_ code and slot 1 its argument.
  int GetAfterCmd(int slot) const { return mAfterCmd[slot != 0]; }
  void SetAfterCmd(int slot, int value) { mAfterCmd[slot != 0] = value; }
  void ResetAfterCmd() { mAfterCmd.fill(AFTER_CMD_NONE); }

  bool GetAutoFight() const { return mAutoFight; }
  void SetAutoFight(bool on) { mAutoFight = on; }
  int GetNextFbIndex() const { return mNextFbIndex; }
  void SetNextFbIndex(int index) { mNextFbIndex = index; }
  int GetDefenseAlert() const { return mDefenseAlert; }
  void clearDefenseAlert() { mDefenseAlert = 0; }
  const std::string& GetDownloadUrl() const { return mDownloadUrl; }
  void SaveDownloadUrl(std::string url) { mDownloadUrl = std::move(url); }

  // Chapter x 100 + stage.
  int GetFbIndex() const { return roleInt("FbIndex"); }
  int GetFbBigMaxCount() const { return roleInt("FbMax"); }
  int GetFbSmallMaxCount(int chapter) const;
  int GetItemNum(int id) const { return GetItemNum(id, mRoleData); }
  static int GetItemNum(int id, const NetObjectPtr& record);
  bool holdsAnyOf(int firstItem, int lastItem) const;
  bool GetTeamUnLock(int slot) const;
  static int GetXiuxianDotUnlockPrice(int id) { return GameTools::GetXiuxianDotUnlockPrice(id); }
  static int GetSkillUpgradePrice(int level) { return GameTools::GetSkillUpgradePrice(level); }
  static float GetSkillNum(int skill, int level) { return GameTools::GetSkillNum(skill, level); }
  // Whether a walk on the board stops at a cell with this event.
  static bool CheckEventStop(int code);

  // New image widgets of an item's picture and of its icon.
  static Ui GetItemImg(int id);
  static Ui GetItemImgIco(int id);

  // The server's pushes.
  void SvrNotice(const NetObjectPtr& push);
  void SvrSzAlert(const NetObjectPtr& push);
  void SvrAddItem(const NetObjectPtr& push);

  int mGameStat = GAME_STAT_START;
  bool mSvrBack = true;
  bool mSvrWait = false;
  std::uint32_t mSvrWaitTime = 0;
  int mExitReq = EXIT_REQ_NONE;
  int mSvrId = -1;
  int mDefenseAlert = 0;
  std::optional<XMUser> mSdkUser;
  std::string mUId;
  NetObjectPtr mJitanData;
  NetObjectPtr mTeamFbData;
  // The recharge order that the game waits to hear of as credited. It outlives the hub and the connection, so that
  // the next hub of the same role asks after it again: the server credits an order on its own and tells of it only
  // when asked.
  struct PayOrder {
    int roleId = 0;
    int id = 0;
  };
  std::optional<PayOrder> mPayOrder;

 private:
  void onDisconnectConfirmed() override { mGameStat = GAME_STAT_LOGIN_SCREEN; }

  std::array<std::optional<CTeam>, kTeamCount> mTeamList;
  int mCurTeam = 0;
  NetObjectPtr mRoleData;
  NetObjectPtr mFbData;
  NetObjectPtr mFriendHeroData;
  int mTeachStep = 0;
  std::array<int, 2> mAfterCmd{AFTER_CMD_NONE, AFTER_CMD_NONE};
  bool mAutoFight = false;
  int mNextFbIndex = 0;
  int mDialogXiuxianTime = 0;
  std::string mDownloadUrl;
};

}  // namespace velk
