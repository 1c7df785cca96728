// The log of raids on the player's stronghold, each with a button for revenge.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class DefensePanel : public Panel {
 public:
  explicit DefensePanel(VantoGUIWorld& world) : Panel(world, "ui/uiDefenseRecord/uiDefenseRecord.json") {}

  void menuDefenseCallback();
  void RecvDefense(const NetObjectPtr& reply);

 private:
  // The "p" of a "Defense" request.
  enum Wish { kList, kRevenge };

  bool EnterDefenseMenu() { return enter("btnDefenseClose"); }
  void callSendDefenseRequest();
  void menuFuchouCallback(int enemy);
  void fillCard(const Ui& card, const NetObjectPtr& raid);
};

}  // namespace velk
