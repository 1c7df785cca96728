// What an account has made of the two offers to new players: the first recharge and the treasure bowl.
#pragma once

#include "localserver/model/Account.h"

namespace velk::server {

struct Pack {
  int ingots = 0;
  int present = 0;  // ingots on top
  int price = 0;    // in hundredths of the currency unit
  VELK_FIELDS(ingots, present, price)
};

struct Goods {
  int id = 0;
  int item = 0;
  int count = 0;
  int price = 0;
  VELK_FIELDS(id, item, count, price)
};

struct ShopTable {
  static constexpr char kFile[] = "server/shop.json";
  int healthPrice = 0;
  int healthAmount = 0;
  std::vector<Goods> goods;
  std::vector<Pack> packs;
  Items firstPayGift;
  VELK_FIELDS(healthPrice, healthAmount, goods, packs, firstPayGift)
};

// No money moves, so an order counts as paid when the client's second poll would come, or at that poll if it is
// earlier. The server credits it then on its own, whether the client is still polling or not.
constexpr std::int64_t kPaidAfterMs = 8000;

struct RechargeOrder {
  int id = 0;
  int pack = 0;
  bool polled = false;
  std::int64_t placedAt = 0;      // 0 in older saves, whose orders are due at once
  std::optional<Items> credited;  // what it brought, until the client's poll hears of it
  VELK_FIELDS(id, pack, polled, placedAt, credited)

  bool isDue() const;
};

struct Recharges {
  static constexpr char kKey[] = "recharges";
  int ordersEver = 0;
  bool everCredited = false;
  std::optional<RechargeOrder> open;   // the client polls its latest order only
  std::vector<RechargeOrder> earlier;  // placed before the open one, and not credited yet
  VELK_FIELDS(ordersEver, everCredited, open, earlier)
};

// Gives the order's pack, with the first recharge's gift, and notes what it gave. False when there is no such pack.
bool credit(Account& account, RechargeOrder& order);
// Credits the orders that are due. Loading an account does it.
void creditDueOrders(Account& account);

struct BowlDeposit {
  int need = 0;
  int get = 0;
  VELK_FIELDS(need, get)
};

struct BowlTable {
  static constexpr char kFile[] = "server/bowl.json";
  std::vector<BowlDeposit> deposits;
  VELK_FIELDS(deposits)
};

struct Bowl {
  static constexpr char kKey[] = "bowl";
  int depositsMade = 0;
  VELK_FIELDS(depositsMade)

  int depositsLeft() const;
};

}  // namespace velk::server
