// Not built yet: only what the hub calls.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

inline constexpr int kRechargePage = 100;
inline constexpr int kCoinPage = 105;
inline constexpr int kDotMaterialPage = 107;

class ShopPanel : public Panel {
 public:
  explicit ShopPanel(VantoGUIWorld& world) : Panel(world, "ui/uiShop/uiShop.json") {}

  void menuShopCallback() {}
  void menuPressAddYuanbaoCallback() {}
  void menuPressAddTongqianCallback() {}
  void menuPressAddHpCallback() {}
  void openPage(int /*page*/) {}
  void SetShopPage(int /*page*/) {}
  void buyHealth() {}
  void RecvShop(const NetObjectPtr&) {}
  void RecvChongzhi(const NetObjectPtr&) {}
  void RecvDui(const NetObjectPtr&) {}
};

}  // namespace velk
