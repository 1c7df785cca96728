// The altar, which turns offered peaches and coins into growth of the two trees.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class AltarPanel : public Panel {
 public:
  explicit AltarPanel(VantoGUIWorld& world) : Panel(world, "ui/uiJitai/uiJitai.json") {}

  void menuWorldPressJitanCallback();
  void RecvJitan(const NetObjectPtr& reply);

 private:
  // The "p" of a "Jitan" request.
  enum Rite { kLook, kOfferPeaches, kOfferCoins, kUpgrade };

  void EnterJitaiMenu();
  void menuJitaiSendUpgradeCallback() { send(kUpgrade); }
  void menuJitaiSendTaoziCallback() { send(kOfferPeaches); }
  void menuJitaiSendTongqianCallback();
  void menuJitaiCloseCallback();
  void send(Rite rite);
  void showGrowth(std::string_view label, std::string_view bar, int growth, int level);
};

}  // namespace velk
