// The fox's reminder that a hero could be made stronger.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class HintPanel : public Panel {
 public:
  explicit HintPanel(VantoGUIWorld& world) : Panel(world, "ui/uiRoleDialog_1/uiRoleDialog_1.json") {}

  // The kind is the cultivation page that the hint's button opens, for the hero at that position of the party.
  void ShowDialogXiuxian(int heroPosition, int kind);

 private:
  void PressDialogXiuxian(int heroPosition, int heroId, int kind);
  void CloseDialogXiuxian();
};

}  // namespace velk
