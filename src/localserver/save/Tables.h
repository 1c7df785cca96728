// The server's numbers: the JSON files of the pack, read into structs.
#pragma once

#include "localserver/save/Fields.h"

namespace velk::server {

// A JSON document of the pack as an object. One that is a list of rows stands under "rows".
NetObjectPtr readDocument(const std::string& path);

// The struct read from its `kFile`, once for the whole process. Numbers in tables are ints.
template <Record T>
const T& table() {
  static const T kTable = readFields<T>(readDocument(T::kFile));
  return kTable;
}

// Null when the map has no such key.
template <class T>
const T* lookUp(const std::map<int, T>& map, int key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

// Null when the index is outside the list.
template <class List>
auto elementAt(List& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace velk::server
