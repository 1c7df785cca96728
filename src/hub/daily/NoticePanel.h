// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class NoticePanel : public Panel {
 public:
  explicit NoticePanel(VantoGUIWorld& world) : Panel(world, "ui/uiGongGao/uiGongGao.json") {}

  void menuGongGaoCallback() {}
  void RecvGongGao(const NetObjectPtr&) {}
};

}  // namespace velk
