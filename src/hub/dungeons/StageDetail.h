// The window over the dungeon panel that tells a dungeon's story, first rewards and drops.
#pragma once

#include "hub/dungeons/DungeonPage.h"
#include "platform/link/NetObject.h"

namespace velk {

class StageDetail : public DungeonPage {
 public:
  using DungeonPage::DungeonPage;

  void menuFuBenShowFbDetailCallback(std::string_view title, int chapter, int stage);
  void RecvFbDrop(const NetObjectPtr& reply) const;
  void menuFbShowDetailCloseCallback();

 private:
  void tellStory(int fbIndex) const;

  Ui mFbDetailPanel;
};

}  // namespace velk
