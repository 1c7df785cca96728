// The list of the players who have done best in this dungeon.
#pragma once

#include "platform/engine/ui/Ui.h"
#include "platform/link/NetObject.h"

namespace velk {

class RankList {
 public:
  // Opens the empty list and asks the server for its rows.
  void menuPressFightRank(const Ui& parent);
  void SetMongenRank(const NetObjectPtr& reply);

 private:
  void menuPressFightRankClose();

  Ui mRankLayout;
};

}  // namespace velk
