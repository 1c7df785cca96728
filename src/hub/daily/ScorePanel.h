// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class ScorePanel : public Panel {
 public:
  explicit ScorePanel(VantoGUIWorld& world) : Panel(world, "ui/uiScore/uiScore.json") {}

  void menuScoreCallback() {}
  void RecvScore(const NetObjectPtr&) {}
};

}  // namespace velk
