// The tower's column of storeys, with their leaders and the player's party.
#pragma once

#include "platform/engine/ui/Ui.h"
#include "platform/link/NetObject.h"

namespace velk {

class VantoGUIWorld;

class TowerFloors {
 public:
  explicit TowerFloors(VantoGUIWorld& world) : mWorld(world) {}

  // Replaces what the view holds, and takes the party off the stronghold map. After a victory the party leaves the
  // floor above in a puff of smoke.
  void draw(const Ui& view, const NetObjectPtr& reply, bool afterVictory) const;

 private:
  void addLeader(const Ui& storey, int model) const;
  void bringPartyIn(const Ui& storey) const;
  void addSmoke(const Ui& storey, bool revealsParty) const;

  VantoGUIWorld& mWorld;
};

}  // namespace velk
