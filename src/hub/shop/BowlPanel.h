// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class BowlPanel : public Panel {
 public:
  explicit BowlPanel(VantoGUIWorld& world) : Panel(world, "ui/uiJu/uiJu.json") {}

  void menuJuCallback() {}
  void RecvJu(const NetObjectPtr&) {}
};

}  // namespace velk
