// The items that the player brought to the fight, and those used so far.
#pragma once

#include "battle/rules/Battlefield.h"
#include "core/model/Strings.h"

namespace velk {

class FightItems {
 public:
  void assign(IdCountList items) { mItems = std::move(items); }

  // Null when there is no such item.
  const IdCount* at(int index) const { return index >= 0 && index < std::ssize(mItems) ? &mItems[index] : nullptr; }
  bool inStock(int index) const { return at(index) && at(index)->count > 0; }

  // False, with nothing spent, unless the item is one that heals.
  bool use(Battlefield& field, int index, int slot);

  // [{"Id", "Num"}] in the order of first use.
  NetArrayPtr GetUseItem() const;

 private:
  IdCountList mItems;
  IdCountList mUsedItems;
};

}  // namespace velk
