// What ingots buy.
#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

enum ShopCode : int { RET_BUY_HP_REFUSED = 300000, RET_BUY_HP_NO_INGOTS = 300001 };

constexpr int kHealthPage = 109;
constexpr int kBuyGoods = 1;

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
  VELK_FIELDS(healthPrice, healthAmount, goods)
};

// Bought health may go above the maximum, but only from below it.
Reply buyHealth(Account& me) {
  const auto& shop = table<ShopTable>();
  if (me.health >= me.maxHealth()) return refuse(RET_BUY_HP_REFUSED);
  if (!me.take(kIngots, shop.healthPrice)) return refuse(RET_BUY_HP_NO_INGOTS);
  me.health += shop.healthAmount;
  return withRole(me);
}

// The request repeats the row as the player saw it; any difference refuses it.
Reply buyGoods(Request& request) {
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

}  // namespace

Reply showShop(Request& request) { return request.number("p") == kHealthPage ? buyHealth(request.me()) : refuse(); }

Reply purchase(Request& request) { return request.number("p") == kBuyGoods ? buyGoods(request) : refuse(); }

}  // namespace velk::server
