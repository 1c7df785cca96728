// The dungeon panel's last page: the party that will play, and the way in.
#pragma once

#include "hub/dungeons/ArraySlots.h"

namespace velk {

class PartyArray : public DungeonPage {
 public:
  explicit PartyArray(DungeonPanel& panel) : DungeonPage(panel), mSlots(panel) {}

  void callFbArrayIn(const NetObjectPtr& reply);
  // Again from the last reply.
  void callFbArrayIn() { callFbArrayIn(NetObjectPtr(mArrayReply)); }
  void RefreshFbArray(const NetObjectPtr& reply);

 private:
  void showTeamButtons();
  void showStage() const;
  void slideIn() const;
  void slideAway() const;

  void menuFuBenChangeNpcCallback(int slot, const Touch& touch);
  void replaceHero(int slot);
  void moveHero(int from, int to);
  void menuFuBenBackToFriendCallback();

  void ConfirmEnterFb();
  void CallMan();
  void CallManWaitSec();

  ArraySlots mSlots;
  NetObjectPtr mArrayReply;
  int mTeamDungeon = 0;
  int mMemberCount = 0;
};

}  // namespace velk
