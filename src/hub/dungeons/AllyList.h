// The dungeon panel's second page: the friends who lend a hero, or the open teams of a team dungeon.
#pragma once

#include "hub/dungeons/ListPage.h"
#include "platform/link/NetObject.h"

namespace velk {

class AllyList : public ListPage {
 public:
  using ListPage::ListPage;

  void callFriendIn(const NetObjectPtr& reply);

 private:
  Ui addPlayerRow(int index, const std::string& name, const CNpc& hero) const;
  void addFriendRow(int index, const NetObjectPtr& entry);
  void addTeamRow(int index, const NetObjectPtr& team);
  void menuFuBenShowFriendDetailCallback(int index) const;
  void menuFuBenConfirmFriendCallback(int heroId);
  void joinTeam(int dungeon, int team, int leader);
  void menuTeamFbCreateCallback(int dungeon);
  void menuFuBenBackToBigFbCallback();
  // Leaves the list for the array that the reply brings.
  void confirm(std::string command, bool sent);
};

}  // namespace velk
