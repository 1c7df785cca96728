// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class TowerPanel : public Panel {
 public:
  explicit TowerPanel(VantoGUIWorld& world) : Panel(world, "ui/uiWdd/uiWdd.json") {}

  void menuWorldPressWDDCallback() {}
  void DoLogic() {}
  void RecvWdd(const NetObjectPtr&) {}
};

}  // namespace velk
