// How the peach tree and the money tree are doing.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class TreePanel : public Panel {
 protected:
  // The tree's name is part of the names of its layout and its widgets.
  TreePanel(VantoGUIWorld& world, std::string tree);

  // False, and nothing done, while the panel is open.
  bool open(Callback onClosePane);
  void showFigures(const NetObjectPtr& reply);

 private:
  std::string mTree;
};

class PeachTreePanel : public TreePanel {
 public:
  explicit PeachTreePanel(VantoGUIWorld& world) : TreePanel(world, "Taoshu") {}

  void menuWorldPressTaoshuCallback();
  void RecvTaoshu(const NetObjectPtr& reply) { showFigures(reply); }

 private:
  void menuWorldPressTaoshuClose() { close(Then::Remove); }
};

class MoneyTreePanel : public TreePanel {
 public:
  explicit MoneyTreePanel(VantoGUIWorld& world) : TreePanel(world, "Yaoqianshu") {}

  void menuWorldPressYaoqianshuCallback();
  void RecvYaoqianshu(const NetObjectPtr& reply) { showFigures(reply); }

 private:
  void menuWorldPressYaoqianshuClose() { close(Then::Remove); }
};

}  // namespace velk
