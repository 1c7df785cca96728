// The ranking of the players by their raids.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class ScorePanel : public Panel {
 public:
  explicit ScorePanel(VantoGUIWorld& world) : Panel(world, "ui/uiScore/uiScore.json") {}

  void menuScoreCallback();
  void RecvScore(const NetObjectPtr& reply);

 private:
  bool EnterScoreMenu() { return enter("btnScoreClose"); }
  void callSendScoreRequest();
};

}  // namespace velk
