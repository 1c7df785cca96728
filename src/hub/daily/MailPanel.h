// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class MailPanel : public Panel {
 public:
  explicit MailPanel(VantoGUIWorld& world) : Panel(world, "ui/uiMail/uiMail.json") {}

  void menuMailCallback() {}
  void RecvMail(const NetObjectPtr&) {}
};

}  // namespace velk
