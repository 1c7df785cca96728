// The six pedestals of the party array, and who stands on them.
#pragma once

#include <string>

#include "hub/dungeons/DungeonPage.h"
#include "platform/link/NetObject.h"

namespace velk {

class ArraySlots : public DungeonPage {
 public:
  using DungeonPage::DungeonPage;

  // The role record's party and its lent hero.
  void showParty() const;
  // The lead heroes of a team's members.
  void showTeam(const NetObjectPtr& team) const;

  // A finger that drags the second hero onto the first, over and over.
  void showDragHint() const;
  void removeDragHint() const;

  Ui touchArea(int slot) const;
  // The open slot under a point of the screen, or -1.
  int slotAt(Vec2 point) const;

 private:
  void clear() const;
  void stand(const CNpc& hero, int slot, const std::string& name, bool lent) const;
  void showStars(int slot, int count) const;
};

}  // namespace velk
