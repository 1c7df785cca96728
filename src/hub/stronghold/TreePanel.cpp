#include "hub/stronghold/TreePanel.h"

namespace velk {
namespace {

const char* treeOf(Crop crop) { return crop == Crop::Peaches ? "Taoshu" : "Yaoqianshu"; }

}  // namespace

TreePanel::TreePanel(VantoGUIWorld& world, Crop crop)
    : Panel(world, fmt::format("ui/uiShow{0}/uiShow{0}.json", treeOf(crop))), mCrop(crop), mTree(treeOf(crop)) {}

void TreePanel::open() {
  if (!load()) return;
  mWorld.SetWorldTouchEnable(false);
  mUi.play("In");
  mUi("paneShow{}Close", mTree).active(true).onClick([this] { close(Then::Remove); });
  request(mTree, mCrop == Crop::Peaches ? server().sendTaoshu(0) : server().sendYaoqianshu(0));
}

void TreePanel::receive(const NetObjectPtr& reply) {
  if (reply->getInt("code") != 0) return;
  mUi("label{}Speed", mTree).text(reply->getInt("p1"));
  mUi("label{}SpeedAdd", mTree).text(reply->getInt("p2"));
  mUi("label{}Cur", mTree).text(reply->getInt("p3"));
  mUi("label{}Max", mTree).text(reply->getInt("p4"));
}

}  // namespace velk
