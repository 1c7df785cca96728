// The gift that comes with a player's first recharge.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class GiftPanel : public Panel {
 public:
  explicit GiftPanel(VantoGUIWorld& world) : Panel(world, "ui/uiGift/uiGift.json") {}

  void menuGiftCallback();

 private:
  void EnterGiftMenu();
  void PlayFirstPayAnimation() { mUi.play("ani"); }
  void menuGiftPayCallback();
  void menuGiftCloseCallback() { close(); }
};

}  // namespace velk
