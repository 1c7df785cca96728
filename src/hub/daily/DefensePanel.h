// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class DefensePanel : public Panel {
 public:
  explicit DefensePanel(VantoGUIWorld& world) : Panel(world, "ui/uiDefenseRecord/uiDefenseRecord.json") {}

  void menuDefenseCallback() {}
  void RecvDefense(const NetObjectPtr&) {}
};

}  // namespace velk
