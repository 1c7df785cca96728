// The battle layer: what the board, the tower, the team dungeon and the tutorial create, drive and remove.
#pragma once

#include <memory>

#include "battle/rules/FightCodes.h"
#include "battle/rules/RandomList.h"
#include "platform/engine/scene/Layer.h"
#include "platform/link/NetObject.h"

namespace velk {

class CUserData;
class FightScreen;

// An owner calls `Init` or `RecvTeamFb`, and then `DoLogic` every frame:
//
//   switch (mFight->DoLogic()) {
//     case FIGHT_STAT_OVER:
//       mFight->ShowFightEnd(mFight->GetResult(), true);
//       sendReport();
//       mFight->SetStat(FIGHT_STAT_REPORTED);
//       break;
//     case FIGHT_STAT_CLOSED: mFight.remove(); break;
//   }
class VantoGUIFight : public Layer {
 public:
  static std::shared_ptr<VantoGUIFight> create(CUserData& userData) {
    return std::make_shared<VantoGUIFight>(userData);
  }
  explicit VantoGUIFight(CUserData& userData);
  ~VantoGUIFight() override;

  // Builds the screen and the first waves; the layer may be added to its parent before or after.
  void Init(NetObjectPtr fightData, bool hubBackground);
  // The same from a "TeamFb" reply. One that starts no fight leaves the state at FIGHT_STAT_NEW.
  void RecvTeamFb(const NetObjectPtr& reply);
  // Makes this the tutorial fight, told with the dialog table of that number.
  void ReadDialog(int table);

  // Returns the state.
  int DoLogic();
  int GetStat() const;
  void SetStat(int stat);
  int GetResult() const;

  // Without `okAtOnce` the screen waits for `SetFightScore`, which takes the party's gains from the role record.
  void ShowFightEnd(int result, bool okAtOnce);
  void SetFightScore();
  // Lets the player close a result screen whose score is not coming.
  void freeFightEnd();
  void SetMongenRank(const NetObjectPtr& reply);

  // What reports are made of. None of these is ever null.
  FightTally tally() const;
  NetObjectPtr GetFightObj() const;
  NetObjectPtr GetNpcObj();
  NetArrayPtr GetUseItem() const;
  // A winner's "fd": those of the description's drop lists that are not empty.
  NetObjectPtr claimedDrops() const;
  // All of the above, as the board sends it.
  NetObjectPtr makeReport();

  // Null before `Init`.
  FightScreen* screen() const { return mScreen.get(); }

 protected:
  void onExit() override;

 private:
  CUserData& mUserData;
  RandomList mRandom;
  bool mForceAuto = false;
  std::unique_ptr<FightScreen> mScreen;
};

}  // namespace velk
