/*
 * Credits recharges once they are due, and counts the deposits left in the bowl. An earlier order
 * is dropped when credited, while the open one stays and is marked by its credited field, which
 * keeps it from being paid twice.
 */
#include "localserver/model/Offers.h"

#include "localserver/Codes.h"
#include "localserver/save/Tables.h"
#include "platform/base/Clock.h"

namespace velk::server {

bool RechargeOrder::isDue() const { return Clock::nowMs() >= placedAt + kPaidAfterMs; }

bool credit(Account& account, RechargeOrder& order) {
  const auto& shop = table<ShopTable>();
  const Pack* pack = elementAt(shop.packs, order.pack);
  if (!pack) return false;
  Items gains{{kIngots, pack->ingots + pack->present}};
  // exchange returns the old flag, so the gift comes with the account's first credit only.
  if (!std::exchange(account.state<Recharges>().everCredited, true)) addItems(gains, shop.firstPayGift);
  account.give(gains);
  order.credited = gains;
  return true;
}

void creditDueOrders(Account& account) {
  if (!account.states.has<Recharges>()) return;
  Recharges& recharges = account.state<Recharges>();
  std::erase_if(recharges.earlier, [&](RechargeOrder& order) { return order.isDue() && credit(account, order); });
  std::optional<RechargeOrder>& open = recharges.open;
  if (open && !open->credited && open->isDue()) credit(account, *open);
}

int Bowl::depositsLeft() const {
  // Made int before subtracting, as an unsigned difference would wrap instead of going below 0.
  return std::max(static_cast<int>(table<BowlTable>().deposits.size()) - depositsMade, 0);
}

}  // namespace velk::server
