/*
 * Opens the panel of either tree, asks the server for its figures and writes them into four labels
 * when the reply comes.
 */
#include "hub/stronghold/TreePanel.h"

namespace velk {

// The base is built before `mTree`, so the path is formatted while `tree` still holds the name:
// "Taoshu" gives "ui/uiShowTaoshu/uiShowTaoshu.json".
TreePanel::TreePanel(VantoGUIWorld& world, std::string tree)
    : Panel(world, fmt::format("ui/uiShow{0}/uiShow{0}.json", tree)), mTree(std::move(tree)) {}

bool TreePanel::open(Callback onClosePane) {
  if (!load()) return false;
  mWorld.SetWorldTouchEnable(false);
  mUi.play("In");
  mUi("paneShow{}Close", mTree).active(true).onClick(std::move(onClosePane));
  return true;
}

// A reply with another code leaves the labels as they were.
void TreePanel::showFigures(const NetObjectPtr& reply) {
  if (reply->getInt("code") != 0) return;
  mUi("label{}Speed", mTree).text(reply->getInt("p1"));
  mUi("label{}SpeedAdd", mTree).text(reply->getInt("p2"));
  mUi("label{}Cur", mTree).text(reply->getInt("p3"));
  mUi("label{}Max", mTree).text(reply->getInt("p4"));
}

void PeachTreePanel::menuWorldPressTaoshuCallback() {
  if (open([this] { menuWorldPressTaoshuClose(); })) request("Taoshu", server().sendTaoshu(0));
}

void MoneyTreePanel::menuWorldPressYaoqianshuCallback() {
  if (open([this] { menuWorldPressYaoqianshuClose(); })) request("Yaoqianshu", server().sendYaoqianshu(0));
}

}  // namespace velk
