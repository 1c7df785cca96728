// The shop, with its recharge packs, its goods and its page for gift codes; and health for ingots.
#pragma once

#include "hub/frame/Panel.h"
#include "hub/shop/Recharge.h"
#include "hub/shop/ShopCards.h"
#include "net/RequestCodes.h"

namespace velk {

// It opens over the hub or over any other panel, and leaves that as it was.
class ShopPanel : public Panel {
 public:
  explicit ShopPanel(VantoGUIWorld& world) : Panel(world, "ui/uiShop/uiShop.json"), mRecharge(world.user()) {}

  void menuShopCallback() { openPage(kRechargePage); }
  void menuPressAddYuanbaoCallback() { openPage(kRechargePage); }
  void menuPressAddTongqianCallback() { openPage(kCoinPage); }
  void menuPressAddHpCallback();

  // An open shop turns to the page.
  void openPage(int page);
  void SetShopPage(int page);
  void buyHealth();
  // Once the hub is built.
  void resumeRecharge() { mRecharge.resume(); }

  // These two come whether the shop is open or not.
  void RecvShop(const NetObjectPtr& reply);
  void RecvChongzhi(const NetObjectPtr& reply);
  void RecvDui(const NetObjectPtr& reply);

 private:
  void EnterShopMenu();
  void menuShopIndexCallback(int tab, bool selected);
  void menuChongzhiCallback(const RechargePack& pack);
  void menuChongzhiCallback(const ShopGoods& goods);
  void menuShopDuiCallback();
  void menuShopCloseCallback();
  void HideKeyboard() { mUi["inputDui"].focused(false); }

  void askForPage(int page);
  void purchase(const NetObjectPtr& params);
  void recvHealth(const NetObjectPtr& reply);
  void showBalances();

  Recharge mRecharge;
};

}  // namespace velk
