// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class MissionPanel : public Panel {
 public:
  explicit MissionPanel(VantoGUIWorld& world) : Panel(world, "ui/uiMission/uiMission.json") {}

  void menuMissionCallback() {}
  void RecvMission(const NetObjectPtr&) {}
};

}  // namespace velk
