/*
 * Sells health and dice through alerts laid over the board. An offer shows an alert whose id comes
 * back to `onOk` or `onCancel`; accepting sends a request, and the server's answer arrives later
 * in `RecvShop` or `RecvChongzhi`. A successful answer carries a role object, from which the HUD
 * is refreshed. A refusal opens another alert, and accepting that one leaves the board with a
 * follow-up command set.
 */
#include "board/hud/BoardShop.h"

#include "board/hud/BoardHud.h"
#include "core/CUserData.h"
#include "core/HostTools.h"
#include "core/ui/Counts.h"
#include "net/BrevaneServer.h"
#include "net/RequestCodes.h"

namespace velk {
namespace {

using namespace GameTools;

// The id is all that links an answer to its question, so each alert that needs its own reaction
// needs its own id.
enum AlertId : int { kAlertHealthRefused = 8, kAlertNoIngots = 9, kAlertBuyHealth = 10, kAlertBuyDice = 11 };
constexpr int kOk = 0;

// Used for both the price tag and the order, so the price shown and the price sent agree.
constexpr int kDicePrice = 100;

// The shop's row of ten dice.
NetObjectPtr diceOrder() {
  return makeObject({{"p", kBuyGoods}, {"p1", 3}, {"p2", 80003}, {"p3", 10}, {"p4", kDicePrice}});
}

}  // namespace

// The alert's callbacks capture `this`, so the shop must stay at the same address while an alert
// can still answer.
BoardShop::BoardShop(CUserData& user, BoardHud& hud, const Ui& group, std::function<void()> leave)
    : mUser(user),
      mHud(hud),
      mGroup(group),
      mLeave(std::move(leave)),
      mAlert(
          user, 1, [this](int id, int) { onOk(id); }, [this](int id, int) { onCancel(id); }) {}

void BoardShop::offerHealth() { show(TEXT_HP_LOW, kAlertBuyHealth); }

void BoardShop::offerDice() {
  mAlert.ShowAlert(mGroup, mUser.text(TEXT_SPEND), mUser.text(TEXT_BUY_DICE_TITLE),
                   makePriceTag(ITEM_YUANBAO, kDicePrice), -1, kAlertBuyDice);
}

void BoardShop::show(int row, int id) { mAlert.ShowAlert(mGroup, mUser.text(row), id); }

void BoardShop::onOk(int id) {
  BrevaneServer& server = BrevaneServer::getSingleton();
  switch (id) {
    case kAlertHealthRefused:
    case kAlertNoIngots:
      mLeave();
      // A lack of ingots leads to the shop, a refused health purchase to buying health.
      mUser.SetAfterCmd(0, id == kAlertNoIngots ? AFTER_CMD_SHOP : AFTER_CMD_BUY_HP);
      break;
    case kAlertBuyHealth: server.sendGetShopRequest(kHealthPage, ReplyTo::Board); break;
    case kAlertBuyDice: server.sendChongzhi(diceOrder(), ReplyTo::Board); break;
    default: break;
  }
}

void BoardShop::onCancel(int id) {
  // Declining health leaves the board, while declining dice just closes the alert.
  if (id == kAlertBuyHealth) mLeave();
}

void BoardShop::RecvShop(const NetObjectPtr& reply) {
  // Answers about other shop pages are ignored.
  if (GetSfsInt(reply, "p") != kHealthPage) return;
  const int code = GetSfsInt(reply, "code");
  if (code == RET_BUY_HP_REFUSED) show(TEXT_BUY_HP_REFUSED, kAlertHealthRefused);
  // Shares the id of the refusal above, so OK leads to buying health here too, not to the shop as
  // it does for dice.
  if (code == RET_BUY_HP_NO_INGOTS) show(TEXT_NEED_MORE_INGOTS, kAlertHealthRefused);
  const NetObjectPtr role = GetSfsObject(reply, "role");
  if (code != kOk || !role) return;

  mHud.SetYuanbao(CUserData::GetItemNum(ITEM_YUANBAO, role));
  mHud.SetHp(GetSfsInt(role, "Hp"));
  show(TEXT_PURCHASE_DONE, kAlertMessage);
}

void BoardShop::RecvChongzhi(const NetObjectPtr& reply) {
  // Done before the code is looked at, so a refused order counts as answered too.
  mUser.MarkAnswered();
  const int code = GetSfsInt(reply, "code");
  if (code == RET_NO_INGOTS) show(TEXT_NO_INGOTS, kAlertNoIngots);
  const NetObjectPtr role = GetSfsObject(reply, "role");
  if (code != kOk || !role) return;

  mHud.SetYuanbao(CUserData::GetItemNum(ITEM_YUANBAO, role));
  mHud.SetShaizi(CUserData::GetItemNum(ITEM_SHAIZI, role));
  show(TEXT_PURCHASE_DONE, kAlertMessage);
  // The purchase is reported only after success, and only if the item's id is known, since its
  // name is needed.
  if (const CItem* item = mUser.item(GetSfsInt(reply, "Id"))) {
    UmengBuy(item->GetName(), GetSfsInt(reply, "Num"), GetSfsInt(reply, "Price"));
  }
}

}  // namespace velk
