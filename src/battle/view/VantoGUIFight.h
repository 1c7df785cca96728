// The battle screen.
#pragma once

#include "platform/engine/scene/Layer.h"
#include "platform/link/NetObject.h"

namespace velk {

class CUserData;

enum FightStat : int { FIGHT_STAT_NEW = 1, FIGHT_STAT_OVER = 8, FIGHT_STAT_REPORTED = 9, FIGHT_STAT_CLOSED = 10 };
enum FightResult : int { FIGHT_RESULT_NONE = 0, FIGHT_RESULT_WIN = 1, FIGHT_RESULT_LOSE = 2 };

class VantoGUIFight : public Layer {
 public:
  explicit VantoGUIFight(CUserData& userData);

  void Init(const NetObjectPtr&, bool) {}
  void ReadDialog(int) {}
  void RecvTeamFb(const NetObjectPtr&) {}
  int DoLogic() { return FIGHT_STAT_NEW; }
  void SetStat(FightStat) {}
  FightResult GetResult() const { return FIGHT_RESULT_NONE; }
  NetObjectPtr GetFightObj() const { return {}; }
  void ShowFightEnd(FightResult, bool) {}
  void SetFightScore() {}
  void SetMongenRank(const NetObjectPtr&) {}
  NetObjectPtr makeReport() { return {}; }
};

}  // namespace velk
