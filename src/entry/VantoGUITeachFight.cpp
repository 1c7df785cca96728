/*
 * Steps through one battle by repeated calls of DoLogic: wait for data, build the fight, drive it
 * until it reports its end, then remove it.
 */
#include "entry/VantoGUITeachFight.h"

#include "battle/view/VantoGUIFight.h"
#include "core/CUserData.h"

namespace velk {

constexpr int kTutorialDialogTable = 1;

// Won or lost, the fight has no result screen and sends no report.
void VantoGUITeachFight::DoLogic() {
  switch (mStat) {
    case TEACH_STAT_WAIT_DATA:
      if (mUserData.mSvrBack) RecvFight();
      break;
    case TEACH_STAT_FIGHTING:
      if (mFight->DoLogic() == FIGHT_STAT_OVER) mStat = TEACH_STAT_FIGHT_OVER;
      break;
    case TEACH_STAT_FIGHT_OVER:
      // Reached one call after the fight reported its end, so the fight is not removed within its
      // own step.
      mFight.remove();
      mStat = TEACH_STAT_DONE;
      break;
    case TEACH_STAT_DONE: break;
  }
}

void VantoGUITeachFight::RecvFight() {
  const auto fight = std::make_shared<VantoGUIFight>(mUserData);
  fight->Init(GameTools::GetSfsObject(mUserData.GetRoleData(), "DATA_FIGHT"), false);
  mFight = add(fight, TAG_FIGHT, TAG_FIGHT);
  mFight->ReadDialog(kTutorialDialogTable);
  mStat = TEACH_STAT_FIGHTING;
}

}  // namespace velk
