// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class SummonPanel : public Panel {
 public:
  explicit SummonPanel(VantoGUIWorld& world) : Panel(world, "ui/uiQingshen/uiQingshen.json") {}

  void menuQingshenCallback() {}
  void EnterQingshenMenuFromWorld() {}
  void RecvQing1(const NetObjectPtr&) {}
};

}  // namespace velk
