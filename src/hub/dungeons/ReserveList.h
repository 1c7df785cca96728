// The dungeon panel's list of the heroes outside the party, to put one of them into a slot of the array.
#pragma once

#include <vector>

#include "core/model/CNpc.h"
#include "hub/dungeons/ListPage.h"

namespace velk {

class ReserveList : public ListPage {
 public:
  using ListPage::ListPage;

  void callFbNpcListIn(const NetObjectPtr& reply);
  void clear() { mHeroList.clear(); }

 private:
  void menuFuBenConfirmNpcCallback(int slot, int heroId);
  void menuFuBenNpcDetailCallback(int index) const;
  void menuFuBenBackToArrayCallback();

  std::vector<CNpc> mHeroList;
};

}  // namespace velk
