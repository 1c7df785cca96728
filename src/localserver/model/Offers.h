// What an account has made of the two offers to new players: the first recharge and the treasure bowl.
#pragma once

#include "localserver/model/Account.h"

namespace velk::server {

// No money moves, so an order counts as paid once it has been polled twice.
struct RechargeOrder {
  int id = 0;
  int pack = 0;
  bool polled = false;
  VELK_FIELDS(id, pack, polled)
};

struct Recharges {
  static constexpr char kKey[] = "recharges";
  int ordersEver = 0;
  bool everCredited = false;
  std::optional<RechargeOrder> open;  // the client polls its latest order only
  VELK_FIELDS(ordersEver, everCredited, open)
};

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
