// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class SignInPanel : public Panel {
 public:
  explicit SignInPanel(VantoGUIWorld& world) : Panel(world, "ui/uiQiandao_1/uiQiandao_1.json") {}

  void menuQiandaoCallback() {}
  void RecvQiandao(const NetObjectPtr&) {}
};

}  // namespace velk
