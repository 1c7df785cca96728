// The party's part of the result screen: experience gained, the growing level bar, and the rank.
#pragma once

#include "platform/engine/ui/Ui.h"

namespace velk {

class CUserData;

// It waits until the server has answered the fight's report. Each level gained fills the bar once and shows its panel;
// the screen can be closed after the last.
class PartyProgress {
 public:
  PartyProgress(CUserData& user, Ui endLayout);

  void SetFightScore();
  // The score is not coming: the spinner stops.
  void stopWaiting();

 private:
  void showRank();
  void growFrom(int level, int percent);
  void GrowTeamExp();
  void ShowTeamLevelUp();
  void menuTeamLevelUpCloseCallback();
  bool hasLevelToGain() const;

  CUserData& mUser;
  Ui mEndLayout;
  Ui mLevelUpLayout;
  Timers mTimers;
  int mShownLevel = 0;
  int mExpTarget = 0;
};

}  // namespace velk
