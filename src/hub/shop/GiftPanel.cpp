/*
 * Slides the hub bar away before it loads the gift window; the pay button works only while the
 * role's "FirstPay" is 1, and leaves a shop command with the user before closing.
 */
#include "hub/shop/GiftPanel.h"

namespace velk {

void GiftPanel::menuGiftCallback() {
  bar().slideOut([this] { EnterGiftMenu(); });
}

void GiftPanel::EnterGiftMenu() {
  if (!load()) return;
  mUi["btnGiftClose"].pressEffect().onClick([this] { menuGiftCloseCallback(); });
  mUi["btnGiftPay"].pressEffect().usable(user().roleInt("FirstPay") == 1).onClick([this] { menuGiftPayCallback(); });
  mUi.play("In", [this] { PlayFirstPayAnimation(); });
}

void GiftPanel::menuGiftPayCallback() {
  user().SetAfterCmd(0, AFTER_CMD_SHOP);
  user().SetAfterCmd(1, 0);
  close();
}

}  // namespace velk
