// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class CultivationPanel : public Panel {
 public:
  explicit CultivationPanel(VantoGUIWorld& world) : Panel(world, "ui/uiXiuxian/uiXiuxian.json") {}

  void menuXiuxianCallback() {}
  void openPage(int /*page*/, int /*heroIndex*/) {}
  void unlockDot(int /*heroIndex*/, int /*slotAtt*/) {}
  void resetPoints() {}
  void RecvXiuxian(const NetObjectPtr&) {}
};

}  // namespace velk
