// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class DungeonPanel : public Panel {
 public:
  explicit DungeonPanel(VantoGUIWorld& world) : Panel(world, "ui/uiWorldFb/uiWorldFb.json") {}

  void menuFuBenCallback() {}
  void callSendGetFbRequest() {}
  void RecvEnterFb() {}
  void RecvFbDrop(const NetObjectPtr&) {}
  void RecvNotTeamHeroes(const NetObjectPtr&) {}
  void RecvRemoveTeam(const NetObjectPtr&) {}
  void RefreshFbArray(const NetObjectPtr&) {}
};

}  // namespace velk
