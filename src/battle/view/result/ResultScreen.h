// Victory or defeat: the items won, or the ways to grow stronger, and the button that closes the fight.
#pragma once

#include <optional>

#include "battle/view/result/PartyProgress.h"
#include "battle/view/result/RankList.h"
#include "core/model/Codes.h"

namespace velk {

class FightScreen;

class ResultScreen {
 public:
  explicit ResultScreen(FightScreen& screen) : mScreen(screen) {}

  void ShowFightEnd(int result, bool okAtOnce);
  void SetFightScore();
  // The score is not coming: the screen can be closed, and waits no longer.
  void freeFightEnd();
  void SetMongenRank(const NetObjectPtr& reply) { mRankList.SetMongenRank(reply); }

 private:
  void wireLinks();
  void popUp(bool won);
  void playFanfare(std::string_view sound);
  void callFightEndWinUIEnd();
  void callFightEndLoseUIEnd();
  void menuPressFightOver();

  FightScreen& mScreen;
  Ui mEndLayout;
  std::optional<PartyProgress> mProgress;
  RankList mRankList;
};

}  // namespace velk
