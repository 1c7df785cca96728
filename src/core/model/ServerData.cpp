/*
 * Wraps reads and writes on server objects so that callers need no null checks. Reads by key go
 * through one shared empty object when the handle is empty, so a missing parent behaves like a
 * parent without the key. Writes to an empty handle are dropped.
 */
#include "core/model/ServerData.h"

namespace velk::GameTools {
namespace {

const NetObject& orEmpty(const NetObjectPtr& object) {
  // Static, so the reference stays valid after the return; const, because all empty handles share
  // it.
  static const NetObject kEmpty;
  return object ? *object : kEmpty;
}

template <class List>
List listAt(const NetObjectPtr& object, std::string_view key) {
  const List* list = orEmpty(object).findAs<List>(key);
  // Returns a copy, which stays valid whatever later happens to the object.
  return list ? *list : List{};
}

void put(const NetObjectPtr& object, std::string_view key, NetValue value) {
  // With an empty handle the value, already moved in, is discarded.
  if (object) object->put(key, std::move(value));
}

}  // namespace

bool ContainsKey(const NetObjectPtr& object, std::string_view key) { return orEmpty(object).contains(key); }

bool IsNull(const NetObjectPtr& object, std::string_view key) { return orEmpty(object).isNull(key); }

int GetSfsInt(const NetObjectPtr& object, std::string_view key) { return orEmpty(object).getInt(key); }

int GetSfsLong(const NetObjectPtr& object, std::string_view key) {
  // The upper half is cut off, not saturated: 4294967301, which is 2^32 + 5, reads as 5.
  return static_cast<int>(orEmpty(object).getLong(key));
}

bool GetSfsBool(const NetObjectPtr& object, std::string_view key) { return orEmpty(object).getBool(key); }

std::string GetSfsString(const NetObjectPtr& object, std::string_view key) { return orEmpty(object).getString(key); }

// An empty result can be passed straight to another read, which makes chains of nested objects
// possible.
NetObjectPtr GetSfsObject(const NetObjectPtr& object, std::string_view key) { return orEmpty(object).findObject(key); }

NetObjectPtr GetSfsObject(const NetArrayPtr& array, int index) {
  // An empty array handle has size 0, so the range test also guards the dereference.
  return index >= 0 && index < GetSfsArraySize(array) ? array->at(index) : NetObjectPtr();
}

NetArrayPtr GetSfsArray(const NetObjectPtr& object, std::string_view key) { return orEmpty(object).findArray(key); }

IntArray GetSfsIntArray(const NetObjectPtr& object, std::string_view key) { return listAt<IntArray>(object, key); }

StringArray GetSfsStringArray(const NetObjectPtr& object, std::string_view key) {
  return listAt<StringArray>(object, key);
}

int GetSfsArraySize(const NetArrayPtr& array) { return array ? array->size() : 0; }

std::vector<NetObjectPtr> GetSfsObjects(const NetObjectPtr& object, std::string_view key) {
  const NetArrayPtr array = GetSfsArray(object, key);
  if (!array) return {};
  // Copies the handles into a vector of its own, so a loop over the result does not depend on the
  // array.
  return {array->begin(), array->end()};
}

void PutSfsInt(const NetObjectPtr& object, std::string_view key, int value) { put(object, key, value); }

void PutSfsBool(const NetObjectPtr& object, std::string_view key, bool value) { put(object, key, value); }

void PutSfsString(const NetObjectPtr& object, std::string_view key, std::string_view text) { put(object, key, text); }

void PutSfsObject(const NetObjectPtr& object, std::string_view key, NetObjectPtr child) {
  put(object, key, std::move(child));
}

void PutSfsArray(const NetObjectPtr& object, std::string_view key, NetArrayPtr array) {
  put(object, key, std::move(array));
}

void PutSfsObject(const NetArrayPtr& array, NetObjectPtr child) {
  if (array) array->add(std::move(child));
}

}  // namespace velk::GameTools
