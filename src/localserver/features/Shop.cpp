// Recharges, and what ingots buy.
#include <utility>

#include "localserver/Commands.h"
#include "localserver/model/Offers.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

enum ShopCode : int { RET_BUY_HP_REFUSED = 300000, RET_BUY_HP_NO_INGOTS = 300001, RET_NOT_PAID_YET = 600001 };
// The values of "p" in `purchase`; what "p1" to "p5" mean depends on which of them it is.
enum Purchase : int { kPollOrder = -3, kPlaceOrder = -2, kBuyGoods = 1 };

constexpr int kFirstPage = 100;
constexpr int kHealthPage = 109;

// Bought health may go above the maximum, but only from below it.
Reply buyHealth(Account& me) {
  const auto& shop = table<ShopTable>();
  if (me.health >= me.maxHealth()) return refuse(RET_BUY_HP_REFUSED);
  // The last condition, so that nothing is charged to a player whose health is already full.
  if (!me.take(kIngots, shop.healthPrice)) return refuse(RET_BUY_HP_NO_INGOTS);
  me.health += shop.healthAmount;
  return withRole(me);
}

// The request repeats the row as the player saw it; any difference refuses it.
Reply buyGoods(Request& request) {
  // "p1" is a position in the table and "p2" the id found there. Both have to agree, so a client
  // with an older list cannot buy whatever has moved into that row.
  const Goods* goods = elementAt(table<ShopTable>().goods, request.number("p1"));
  if (!goods || request.number("p2") != goods->id || request.number("p3") != goods->count ||
      request.number("p4") != goods->price) {
    return refuse();
  }
  Account& me = request.me();
  if (!me.take(kIngots, goods->price)) return refuse(RET_NO_INGOTS);
  me.give(goods->item, goods->count);
  me.note(Deed::Purchase);
  return withRole(me, {{"Id", goods->item}, {"Num", goods->count}, {"Price", goods->price}});
}

// As with goods, the row has to match what the player saw; "p5" must also carry the token from the
// server's options. The account has one open order at a time, and `pollOrder` looks at no other.
Reply placeOrder(Request& request) {
  const int row = request.number("p1");
  const Pack* pack = elementAt(table<ShopTable>().packs, row);
  if (!pack || request.number("p2") != pack->ingots || request.number("p3") != pack->present ||
      request.number("p4") != pack->price || request.text("p5") != request.game.options().rechargeToken) {
    return refuse();
  }
  Account& me = request.me();
  Recharges& recharges = me.state<Recharges>();
  // An order without its credit is set aside so that the new one does not overwrite it. One
  // already credited is dropped, as nothing is owed on it.
  if (recharges.open && !recharges.open->credited) recharges.earlier.push_back(*recharges.open);
  // The id comes from a count that only goes up, so a poll for a replaced order does not match the
  // new one.
  recharges.open = RechargeOrder{.id = ++recharges.ordersEver, .pack = row, .placedAt = Clock::nowMs()};
  // Captures the id and not the account, which is looked up again when the time comes and may be
  // gone by then.
  request.game.after(kPaidAfterMs, [id = me.id](Game& game) {
    if (Account* account = game.account(id)) creditDueOrders(*account);
  });
  return makeObject(
      {{"Id", recharges.open->id}, {"p1", row}, {"p2", pack->ingots}, {"p3", pack->present}, {"p4", pack->price}});
}

// The three lists run in parallel, one entry for each item. The price stands beside the ingots
// alone: a pack priced 600 shows 6 there and 0 beside any other item.
Reply describeCredit(const Account& me, const Pack& pack, const Items& gains) {
  IntArray ids, counts, paid;
  for (const auto& [item, count] : gains) {
    ids.push_back(item);
    counts.push_back(count);
    paid.push_back(item == kIngots ? pack.price / 100 : 0);
  }
  return withRole(me, {{"Id", numberList(ids)}, {"Num", numberList(counts)}, {"RMB", numberList(paid)}});
}

// Tells of a credit once, whether the server gave it on its own before or gives it now.
Reply pollOrder(Request& request) {
  Account& me = request.me();
  std::optional<RechargeOrder>& order = me.state<Recharges>().open;
  if (!order || order->id != request.number("p1")) return refuse();
  // The first poll of an uncredited order sets the flag and is told to wait; the second finds it
  // set and goes on to the credit below. An order credited in the meantime skips the wait.
  if (!order->credited && !std::exchange(order->polled, true)) {
    // The flag has to outlast this refusal, or the next poll would count as the first again.
    request.keepChanges();
    return refuse(RET_NOT_PAID_YET);
  }
  const Pack* pack = elementAt(table<ShopTable>().packs, order->pack);
  // `credit` runs only for an order that has none yet, so nothing is given twice. The reply below
  // reads the order's credit, which therefore has to be there by now.
  if (!pack || (!order->credited && !credit(me, *order))) return refuse();
  const Reply reply = describeCredit(me, *pack, *order->credited);
  // Only after the reply is built, which reads from the order. Another poll with the same id is
  // then refused.
  order.reset();
  return reply;
}

// Both lists go with every page, since the client's tabs ask for nothing.
Reply listStock() {
  const auto describePack = [](const Pack& pack) {
    return makeObject({{"Num", pack.ingots}, {"Present", pack.present}, {"Price", pack.price}});
  };
  const auto describeGoods = [](const Goods& goods) {
    return makeObject({{"Id", goods.id}, {"Item", goods.item}, {"Num", goods.count}, {"Price", goods.price}});
  };
  const auto& shop = table<ShopTable>();
  return makeObject({{"Shop0", makeArray(shop.packs, describePack)}, {"Shop1", makeArray(shop.goods, describeGoods)}});
}

}  // namespace

// Pages 100 to 108 show the stock. Page 109 is no page to look at: asking for it buys health at
// once.
Reply showShop(Request& request) {
  const int page = request.number("p");
  if (page == kHealthPage) return buyHealth(request.me());
  return page >= kFirstPage && page < kHealthPage ? listStock() : refuse();
}

Reply purchase(Request& request) {
  switch (request.number("p")) {
    case kBuyGoods: return buyGoods(request);
    case kPlaceOrder: return placeOrder(request);
    case kPollOrder: return pollOrder(request);
    default: return refuse();
  }
}

}  // namespace velk::server
