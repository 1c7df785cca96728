// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class HeroDetailPanel : public Panel {
 public:
  explicit HeroDetailPanel(VantoGUIWorld& world) : Panel(world, "ui/uiNpcAtt/uiNpcAtt.json") {}

  void ShowNpcDetail(const CNpc*) {}
};

}  // namespace velk
