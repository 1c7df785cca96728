// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class LineupPanel : public Panel {
 public:
  explicit LineupPanel(VantoGUIWorld& world) : Panel(world, "ui/uiTeam/uiTeam.json") {}

  void menuTeamCallback() {}
  void RecvTeam(const NetObjectPtr&) {}
};

}  // namespace velk
