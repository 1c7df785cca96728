// The screen that hosts the tutorial's first battle: it waits for the fight's description, then drives the battle.
#pragma once

#include "platform/engine/scene/Layer.h"

namespace velk {

class CUserData;
class VantoGUIFight;

enum TeachStat { TEACH_STAT_WAIT_DATA = 0, TEACH_STAT_FIGHTING = 1, TEACH_STAT_FIGHT_OVER = 3, TEACH_STAT_DONE = 16 };

class VantoGUITeachFight : public Layer {
 public:
  explicit VantoGUITeachFight(CUserData& userData) : mUserData(userData) {}

  TeachStat GetStat() const { return mStat; }
  void DoLogic();

 private:
  void RecvFight();

  TeachStat mStat = TEACH_STAT_WAIT_DATA;
  CUserData& mUserData;
  Handle<VantoGUIFight> mFight;
};

}  // namespace velk
