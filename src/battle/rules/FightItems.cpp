/*
 * Spends healing items on units and keeps a separate count of what was used. A successful use()
 * heals first, then lowers the stock and adds to the used list, which GetUseItem() turns into the
 * report.
 */
#include "battle/rules/FightItems.h"

#include "core/model/GameTables.h"
#include "core/model/Saturate.h"

namespace velk {
namespace {

void heal(Battlefield& field, int slot, int itemId) {
  // The last three digits of the id set the grade: an id ending in 002 has grade 3 and heals 3 x 3
  // x 100 = 900, up to the maximum.
  const int grade = itemId % 1000 + 1;
  const int maximum = field.readMax(slot, NPC_ATT_HP);
  const auto healed = [&] { return sat::add(field.read(slot, NPC_ATT_HP), grade * grade * 100); };
  field.unit(slot).SetAtt(NPC_ATT_HP, healed() < maximum ? healed() : field.readMax(slot, NPC_ATT_HP));

  const int health = field.read(slot, NPC_ATT_HP);
  const int percent = sat::percent(health, field.readMax(slot, NPC_ATT_HP));
  field.listener().onItemHeal(slot, field.read(slot, NPC_ATT_HP), percent);
}

}  // namespace

bool FightItems::use(Battlefield& field, int index, int slot) {
  if (!inStock(index) || GameTables::GetItemType(mItems[index].id) != ITEM_CLASS_HEAL) return false;
  IdCount& item = mItems[index];
  heal(field, slot, item.id);
  // An item that runs out stays in the list with count 0, so the other indices do not shift.
  --item.count;
  GameTools::mergeIdCount(mUsedItems, {item.id, 1});
  return true;
}

NetArrayPtr FightItems::GetUseItem() const {
  return makeArray(mUsedItems, [](const IdCount& item) { return makeObject({{"Id", item.id}, {"Num", item.count}}); });
}

}  // namespace velk
