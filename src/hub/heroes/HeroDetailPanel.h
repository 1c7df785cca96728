// One hero's values and skills, over the list that named the hero.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class HeroDetailPanel : public Panel {
 public:
  explicit HeroDetailPanel(VantoGUIWorld& world) : Panel(world, "ui/uiNpcAtt/uiNpcAtt.json") {}

  // Keeps nothing of the unit. Without one the panel is blank.
  void ShowNpcDetail(const CNpc* hero);

 private:
  void menuNpcAttCloseCallback();
  void showValues(const CNpc& hero);
};

}  // namespace velk
