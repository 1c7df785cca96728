// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class HintPanel : public Panel {
 public:
  explicit HintPanel(VantoGUIWorld& world) : Panel(world, "ui/uiRoleDialog_1/uiRoleDialog_1.json") {}

  void ShowDialogXiuxian(int /*heroPosition*/, int /*kind*/) {}
};

}  // namespace velk
