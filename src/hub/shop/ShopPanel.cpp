/*
 * Runs the shop window and the purchases made through it. Opening a page loads the window on the
 * recharge tab and asks the server for stock; the reply fills the lists and turns to its page. A
 * picked card becomes a "Chong" request, whose reply either hands an order to Recharge, answers
 * one of its polls or completes a purchase. Health takes the same "GetShop" request but needs no
 * open window, so replies must cope with a closed shop. The role is saved before balances are
 * shown, since they are read from it.
 */
#include "hub/shop/ShopPanel.h"

#include "core/HostTools.h"
#include "core/ui/Counts.h"

namespace velk {
namespace {

// The order is fixed by the layout and the pages: tab 2 is "btnShop2", "scrollUiShopList2" and
// kRechargePage + 2.
enum ShopTab : int { kPacksTab, kGoodsTab, kGuideTab, kCodeTab, kTabCount };

// Only shown in the question to the player; the health request carries a page and no price.
constexpr int kHealthPrice = 100;
// Counted in bytes, so a code with multibyte characters reaches the limit in fewer than 32 of
// them.
constexpr std::size_t kMaxCodeBytes = 32;

enum DuiError : int { RET_DUI_ERR_0 = 800000, RET_DUI_ERR_1, RET_DUI_ERR_2 };

constexpr Refusal kHealthRefusals[] = {
    {RET_BUY_HP_REFUSED, TEXT_BUY_HP_REFUSED, ALERT_SHOP_INGOTS},
    {RET_BUY_HP_NO_INGOTS, TEXT_NEED_MORE_INGOTS, ALERT_SHOP_INGOTS},
};
constexpr Refusal kPurchaseRefusals[] = {{RET_NO_INGOTS, TEXT_NO_INGOTS, ALERT_TURN_TO_RECHARGE}};
constexpr Refusal kCodeRefusals[] = {
    {RET_DUI_ERR_0, TEXT_CODE_UNKNOWN},
    {RET_DUI_ERR_1, TEXT_CODE_USED},
    {RET_DUI_ERR_2, TEXT_CODE_EXPIRED},
};

// Pages 100 to 103 are the tabs; 104 to 108 each stand for one of the goods.
int tabOf(int page) {
  if (page < kRechargePage || page >= kHealthPage) return kPacksTab;
  return page < kRechargePage + kTabCount ? page - kRechargePage : kGoodsTab;
}

}  // namespace

void ShopPanel::openPage(int page) {
  // Skips its setup when load() returns false, but the page is asked for either way.
  EnterShopMenu();
  askForPage(page);
}

void ShopPanel::buyHealth() { askForPage(kHealthPage); }

void ShopPanel::askForPage(int page) {
  mWorld.SetWorldTouchEnable(false);
  request("GetShop", server().sendGetShopRequest(page, ReplyTo::Hub));
}

void ShopPanel::EnterShopMenu() {
  if (!load()) return;
  mUi["btnShopClose"].pressEffect().onClick([this] { menuShopCloseCallback(); });
  mUi["btnDui"].pressEffect().onClick([this] { menuShopDuiCallback(); });
  for (int tab = 0; tab < kTabCount; ++tab) {
    mUi("btnShop{}", tab).onToggle([this, tab](bool selected) { menuShopIndexCallback(tab, selected); });
  }
  // Gives the window a tab to show until the stock arrives.
  SetShopPage(kRechargePage);
  showBalances();
  mUi.play("In");
}

void ShopPanel::SetShopPage(int page) {
  if (!isOpen()) return;
  const int shown = tabOf(page);
  for (int tab = 0; tab < kTabCount; ++tab) mUi("scrollUiShopList{}", tab).active(tab == shown);
  mUi.selectOnly("btnShop{}", kTabCount, shown);
  mUi["paneBaner"].visible(shown != kCodeTab);
}

void ShopPanel::menuShopIndexCallback(int tab, bool selected) {
  if (selected) {
    SetShopPage(kRechargePage + tab);
    HideKeyboard();
  }
  // Pressing the tab that is already on toggles it off. The page stays, so the button is put back
  // on.
  mUi("btnShop{}", tab).selected(true);
}

void ShopPanel::menuShopCloseCallback() {
  HideKeyboard();
  close(Then::Remove);
}

void ShopPanel::RecvShop(const NetObjectPtr& reply) {
  const int page = reply->getInt("p");
  // Comes before the isOpen() test, because health is bought with the shop closed too.
  if (page == kHealthPage) return recvHealth(reply);
  // The order of the tests matters: with the shop closed, a refusal of stock is never looked at
  // and raises no alert.
  if (!isOpen() || page / 100 != 1 || alert().refused(reply, kStockRefusals)) return;

  // Generic, so the type of the picked row chooses between the two menuChongzhiCallback overloads.
  const auto onPick = [this](const auto& row) { menuChongzhiCallback(row); };
  if (reply->contains("Shop0")) fillPacks(mUi["scrollUiShopList0"], GameTools::GetSfsObjects(reply, "Shop0"), onPick);
  if (reply->contains("Shop1")) {
    fillGoods(mUi["scrollUiShopList1"], GameTools::GetSfsObjects(reply, "Shop1"), user(), onPick);
  }
  // Has to follow the filling, which leaves each refilled list inactive.
  SetShopPage(page);
}

void ShopPanel::menuPressAddHpCallback() {
  alert().ShowAlert(user().text(TEXT_SPEND), user().text(TEXT_BUY_HP_TITLE), makePriceTag(ITEM_YUANBAO, kHealthPrice),
                    -1, ALERT_BUY_HP);
}

void ShopPanel::recvHealth(const NetObjectPtr& reply) {
  if (alert().refused(reply, kHealthRefusals)) return;
  user().saveRoleOf(reply);
  showBalances();
  alert().ShowAlert(TEXT_PURCHASE_DONE);
}

// The price goes out in hundredths, as it came, not as the card shows it. Recharge::pay later
// reads p1 to p4 from the reply to this request.
void ShopPanel::menuChongzhiCallback(const RechargePack& pack) {
  purchase(makeObject({{"p", kPlaceOrder},
                       {"p1", pack.row},
                       {"p2", pack.ingots},
                       {"p3", pack.present},
                       {"p4", pack.price},
                       {"p5", server().settings().rechargeToken}}));
}

void ShopPanel::menuChongzhiCallback(const ShopGoods& goods) {
  purchase(
      makeObject({{"p", kBuyGoods}, {"p1", goods.row}, {"p2", goods.id}, {"p3", goods.count}, {"p4", goods.price}}));
}

void ShopPanel::purchase(const NetObjectPtr& params) {
  // With the interface locked, a second tap cannot send a second purchase.
  mWorld.uiGroup().touch(false);
  request("Chong", server().sendChongzhi(params, ReplyTo::Hub));
}

void ShopPanel::RecvChongzhi(const NetObjectPtr& reply) {
  user().MarkAnswered();
  const int kind = reply->getInt("p");
  if (kind == kPlaceOrder) {
    if (!alert().refused(reply)) mRecharge.pay(*reply);
    return;
  }
  if (alert().refused(reply, kPurchaseRefusals)) {
    // Recharge decides whether the refusal ends the polling; an order still unpaid is refused as
    // well.
    if (kind == kPollOrder) mRecharge.pollRefused(reply->getInt("code"));
    return;
  }
  // The polling stops before the credit is shown, so no further poll goes out for this order.
  if (kind == kPollOrder) mRecharge.GetPayResultStop();
  user().saveRoleOf(reply);
  showBalances();

  if (kind == kPollOrder || kind == kCredited) {
    mRecharge.showCredit(*reply);
    alert().ShowAlert(TEXT_RECHARGE_DONE);
  } else {
    alert().ShowAlert(TEXT_PURCHASE_DONE);
    GameTools::UmengBuy(user().itemName(reply->getInt("Id")), reply->getInt("Num"), reply->getInt("Price"));
  }
}

void ShopPanel::menuShopDuiCallback() {
  const std::string code = mUi["inputDui"].text();
  // A code of 32 bytes is sent; an empty one or one of 33 is dropped without a message.
  if (code.empty() || code.size() > kMaxCodeBytes) return;
  request("DuiCode", server().sendDuiCode(makeObject({{"p", code}})));
  HideKeyboard();
}

void ShopPanel::RecvDui(const NetObjectPtr& reply) {
  if (alert().refused(reply, kCodeRefusals)) return;
  // A reply without a reward changes neither role nor balances and only confirms the code.
  if (reply->contains("Reward")) {
    user().ShowGains(GameTools::StrToIdCounts(reply->getString("Reward")));
    user().saveRoleOf(reply);
    showBalances();
  }
  alert().ShowAlert(TEXT_CODE_REDEEMED);
}

void ShopPanel::showBalances() {
  bar().showValues();
  // This also runs with the shop closed, after a health purchase or a late credit, when its labels
  // may not be there.
  mUi.find("labelShopTongqian").text(user().GetItemNum(ITEM_TONGQIAN));
  mUi.find("labelShopYuanbao").text(user().GetItemNum(ITEM_YUANBAO));
}

}  // namespace velk
