/*
 * Shows the hub's alert box and turns a press on its OK button into an action, chosen by the
 * alert's id. The world's touches go off when the box is shown and come back with either button.
 * Panels hand their replies to refused, which links a server code to an alert and so to that
 * action.
 */
#include "hub/frame/HubAlert.h"

#include <algorithm>

#include "hub/HubPanels.h"
#include "hub/heroes/CultivationPanel.h"
#include "hub/shop/ShopPanel.h"

namespace velk {
namespace {

constexpr float kButtonScale = 1.2f;
constexpr int kUnlockIdToAttribute = 20;

}  // namespace

HubAlert::HubAlert(VantoGUIWorld& world)
    : mWorld(world),
      mBox(
          world.user(), kButtonScale, [this](int id, int index) { PressAlertOk(id, index); },
          [this](int, int) { mWorld.SetWorldTouchEnable(true); }) {}

void HubAlert::ShowAlert(std::string_view text, std::string_view title, const Ui& icon, int index, int id) {
  mWorld.SetWorldTouchEnable(false);
  mBox.ShowAlert(mWorld.uiGroup().touch(true), text, title, icon, index, id);
}

void HubAlert::ShowAlert(TextRow text, AlertId id) { ShowAlert(mWorld.user().text(text), id); }

bool HubAlert::refused(const NetObjectPtr& reply, std::span<const Refusal> table) {
  const int code = reply->getInt("code");
  // A code missing from the table still counts as a refusal, so the caller stops although the
  // player sees nothing.
  const auto refusal = std::ranges::find(table, code, &Refusal::code);
  if (refusal != table.end()) ShowAlert(refusal->text, refusal->id);
  return code != 0;
}

void HubAlert::PressAlertOk(int id, int index) {
  // Touches come back before the action runs, so that a panel opened by it can switch them off
  // again, as Panel::enter does.
  mWorld.SetWorldTouchEnable(true);
  HubPanels& panels = mWorld.panels();
  // The ids 2 to 5 become the attributes 22 to 25.
  if (id >= ALERT_UNLOCK_DOT3 && id <= ALERT_UNLOCK_DOT6) {
    return panels.cultivation->unlockDot(index, id + kUnlockIdToAttribute);
  }
  // Other ids, such as a plain message, match no case, and OK merely closes the box.
  switch (id) {
    case ALERT_SHOP_DOT_MATERIAL: return panels.shop->openPage(kDotMaterialPage);
    case ALERT_SHOP_COINS: return panels.shop->openPage(kCoinPage);
    case ALERT_SHOP_INGOTS: return panels.shop->openPage(kRechargePage);
    case ALERT_TURN_TO_RECHARGE: return panels.shop->SetShopPage(kRechargePage);
    case ALERT_BUY_HP: return panels.shop->buyHealth();
    case ALERT_RESET_POINTS: return panels.cultivation->resetPoints();
  }
}

}  // namespace velk
