// The server's side of the board: what its records say now, and the requests that move on, in either mode.
#pragma once

#include "core/CUserData.h"

namespace velk {

// The "Result" of a request to leave.
enum class Leaving { Quit = 1, Forced = 2 };

class BoardRun {
 public:
  explicit BoardRun(CUserData& user) : mUser(user) {}

  CUserData& user() const { return mUser; }
  bool answered() const { return mUser.mSvrBack; }

  // A raid on another player's stronghold, rather than a dungeon.
  bool isRaid() const { return mUser.roleBool("Sz"); }
  int chapter() const { return mUser.GetFbIndex() / kIndexesPerChapter; }
  int stage() const { return mUser.GetFbIndex() % kIndexesPerChapter; }
  int position() const { return mUser.roleInt(isRaid() ? "SzPos" : "FbPos"); }
  int nextSteps() const { return mUser.roleInt(isRaid() ? "SzNextStep" : "FbNextStep"); }

  int cellCount() const;
  // Null and 0 for a cell that the board lacks.
  NetObjectPtr cell(int index) const;
  int eventAt(int index) const;
  bool isEventDone() const { return boardInt("ef") != 0; }
  bool hasEnded() const { return boardInt("fbend") >= 1; }
  // The formation position of the hero whom an effect strikes.
  int effectTarget() const { return boardInt("ethp"); }
  NetObjectPtr fightData() const { return GameTools::GetSfsObject(mUser.GetFbData(), "DATA_FIGHT"); }

  // How far a chosen number of steps carries the party: never past a stop cell.
  int stepsUntilStop(int from, int chosen) const;
  // The special points that the next fight starts with. Only the cached record changes.
  void setCharge(int points) const { GameTools::PutSfsInt(mUser.GetRoleData(), "bc0", points); }

  void sendWalk() const;
  void sendChosenWalk(int steps) const;
  void sendEventDone() const;
  void sendFightReport(bool won, NetObjectPtr report) const;
  void sendLeave(Leaving how) const;

 private:
  int boardInt(std::string_view key) const;
  void sendMove(int move, int flag, NetObjectPtr details = {}) const;

  CUserData& mUser;
};

}  // namespace velk
