// The screen that hosts the tutorial's first battle.
#pragma once

#include "platform/engine/scene/Layer.h"

namespace velk {

class CUserData;

enum TeachStat { TEACH_STAT_WAIT_DATA = 0, TEACH_STAT_DONE = 16 };

class VantoGUITeachFight : public Layer {
 public:
  explicit VantoGUITeachFight(CUserData& userData);

  TeachStat GetStat() const { return TEACH_STAT_WAIT_DATA; }
  void DoLogic() {}
};

}  // namespace velk
