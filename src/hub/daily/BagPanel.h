// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class BagPanel : public Panel {
 public:
  explicit BagPanel(VantoGUIWorld& world) : Panel(world, "ui/uiBag/uiBag.json") {}

  void menuOpenBagCallback() {}
  void RecvItems(const NetObjectPtr&) {}
};

}  // namespace velk
