// The shop's cards, three to a row: recharge packs and goods.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ui/Ui.h"
#include "platform/link/NetObject.h"

namespace velk {

class GameTables;

struct RechargePack {
  int row = 0;
  int ingots = 0;
  int present = 0;
  int price = 0;  // in hundredths of the currency unit
};

struct ShopGoods {
  int row = 0;
  int id = 0;    // of the bundle
  int item = 0;  // what is in it
  int count = 0;
  int price = 0;  // in ingots
};

// Each replaces the list's cards with one for every row of a "GetShop" reply.
void fillPacks(const Ui& list, const std::vector<NetObjectPtr>& rows, const std::function<void(RechargePack)>& onPick);
void fillGoods(const Ui& list, const std::vector<NetObjectPtr>& rows, const GameTables& tables,
               const std::function<void(ShopGoods)>& onPick);

}  // namespace velk
