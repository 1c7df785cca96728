// Lists of items, and the item table as the server reads it.
#pragma once

#include "localserver/save/Fields.h"

namespace velk::server {

// Counts by item id. In a table: {"10000": 500, "21000": 3}.
using Items = std::map<int, int>;

void addItems(Items& items, const Items& more, int times = 1);

// "id,count,id,count"
std::string idCountList(const Items& items, char separator = ',');
// [{"Id", "Num"}, ...]
NetArrayPtr idNumArray(const Items& items);
// "1,2,3"
std::string numberList(const IntArray& numbers, char separator = ',');

// A row of the client's item table, under its column names.
struct ItemRow {
  int Id = 0;
  int BuyPrice = 0;
  int AttNum = 0;  // a peach's experience, a soul's npc id, a book's buff kind
  VELK_FIELDS(Id, BuyPrice, AttNum)
};

// Null when there is no such item.
const ItemRow* findItem(int id);

}  // namespace velk::server
