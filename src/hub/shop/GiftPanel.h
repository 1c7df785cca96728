// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class GiftPanel : public Panel {
 public:
  explicit GiftPanel(VantoGUIWorld& world) : Panel(world, "ui/uiGift/uiGift.json") {}

  void menuGiftCallback() {}
};

}  // namespace velk
