// The tutorial's story pages, which end in the naming panel.
#pragma once

#include <optional>

#include "entry/NamingPanel.h"
#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

class CUserData;

enum StoryStat { STORY_STAT_RUNNING = 0, STORY_STAT_DONE = 16 };

class VantoGUIStory : public Layer, public StoryScreen {
 public:
  explicit VantoGUIStory(CUserData& userData);

  StoryStat GetStat() const { return mStat; }
  // Touches and replies drive this screen; a frame does nothing to it.
  void DoLogic() {}
  void CallSetName();

  void SetStory(int page) override;
  void SetName(int number) override;
  void ShowAlert(int code) override;

 private:
  void letTurn(bool on);
  void showPage(std::string_view animation);
  void skip();

  StoryStat mStat = STORY_STAT_RUNNING;
  CUserData& mUserData;
  Ui mGroup;
  Ui mPages;
  int mPage = STORY_PAGE_OPENING;
  std::optional<NamingPanel> mNaming;
};

}  // namespace velk
