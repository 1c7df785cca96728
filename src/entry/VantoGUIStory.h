// The tutorial's story pages and the naming panel.
#pragma once

#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

class CUserData;

enum StoryStat { STORY_STAT_RUNNING = 0, STORY_STAT_DONE = 16 };

class VantoGUIStory : public Layer, public StoryScreen {
 public:
  explicit VantoGUIStory(CUserData& userData);

  StoryStat GetStat() const { return mStat; }
  void SetStat(StoryStat stat) { mStat = stat; }
  void DoLogic() {}
  void CallSetName() {}

  void SetStory(int) override {}
  void SetName(int) override {}
  void ShowAlert(int) override {}

 private:
  StoryStat mStat = STORY_STAT_RUNNING;
};

}  // namespace velk
