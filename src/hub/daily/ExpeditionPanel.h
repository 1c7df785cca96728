// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class ExpeditionPanel : public Panel {
 public:
  explicit ExpeditionPanel(VantoGUIWorld& world) : Panel(world, "ui/uiQuJing/uiQuJing.json") {}

  void menuQuJingCallback() {}
  void RecvQuJing(const NetObjectPtr&) {}
};

}  // namespace velk
