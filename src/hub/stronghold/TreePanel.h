// How the peach tree or the money tree is doing.
#pragma once

#include "hub/frame/Panel.h"
#include "hub/stronghold/Harvest.h"

namespace velk {

class TreePanel : public Panel {
 public:
  TreePanel(VantoGUIWorld& world, Crop crop);

  void open();
  void receive(const NetObjectPtr& reply);

 private:
  Crop mCrop;
  // The request's command, which also names the layout and its widgets.
  std::string mTree;
};

}  // namespace velk
