/*
 * Adds up item lists, writes them as text or objects for the client, and finds rows of the item
 * table. The lists are ordered maps, so their output runs by rising item id.
 */
#include "localserver/model/Items.h"

#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

struct ItemTable {
  static constexpr char kFile[] = "excel/velk.item_item.json";
  std::vector<ItemRow> rows;
  VELK_FIELDS(rows)
};

}  // namespace

void addItems(Items& items, const Items& more, int times) {
  // An item that is not there yet starts from 0.
  for (const auto& [id, count] : more) items[id] += count * times;
}

std::string idCountList(const Items& items, char separator) {
  IntArray numbers;
  // 500 of item 10000 and 3 of item 21000 become 10000,500,21000,3.
  for (const auto& [id, count] : items) numbers.insert(numbers.end(), {id, count});
  return numberList(numbers, separator);
}

NetArrayPtr idNumArray(const Items& items) {
  return makeArray(items, [](const auto& item) { return makeObject({{"Id", item.first}, {"Num", item.second}}); });
}

std::string numberList(const IntArray& numbers, char separator) {
  std::string text;
  for (int number : numbers) {
    if (!text.empty()) text += separator;
    text += std::to_string(number);
  }
  return text;
}

const ItemRow* findItem(int id) {
  const auto& rows = table<ItemTable>().rows;
  const auto row = std::ranges::find(rows, id, &ItemRow::Id);
  // Points into the loaded table, not to a copy.
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace velk::server
