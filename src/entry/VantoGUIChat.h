// The room's chat panel.
#pragma once

#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

class CUserData;

class VantoGUIChat : public Layer, public ChatScreen {
 public:
  VantoGUIChat();

  void AddMsg(const std::string&, const std::string&) override {}
  int GetNewMsgCount() const override { return 0; }
  bool isOnScreen() const override { return isRunning(); }
};

}  // namespace velk
