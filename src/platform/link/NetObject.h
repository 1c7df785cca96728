// The typed objects and arrays that requests and replies are made of.
#pragma once

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velk {

class NetObject;
class NetArray;
using NetObjectPtr = boost::shared_ptr<NetObject>;
using NetArrayPtr = boost::shared_ptr<NetArray>;
using IntArray = std::vector<int>;
using StringArray = std::vector<std::string>;

// One value. The kinds are kept apart: a long is not an int, nor an int a bool. An empty handle is the null value.
class NetValue {
 public:
  using Variant = std::variant<std::monostate, bool, int, std::int64_t, std::string, IntArray, StringArray,
                               NetObjectPtr, NetArrayPtr>;

  NetValue() = default;
  NetValue(bool value) : mValue(value) {}
  NetValue(int value) : mValue(value) {}
  NetValue(std::int64_t value) : mValue(value) {}
  NetValue(const char* text) : mValue(std::string(text)) {}
  NetValue(std::string_view text) : mValue(std::string(text)) {}
  NetValue(std::string text) : mValue(std::move(text)) {}
  NetValue(IntArray values) : mValue(std::move(values)) {}
  NetValue(StringArray values) : mValue(std::move(values)) {}
  NetValue(NetObjectPtr object);
  NetValue(NetArrayPtr array);

  bool isNull() const { return mValue.index() == 0; }
  const Variant& variant() const { return mValue; }

  // Null when the value is of another kind.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&mValue);
  }

  NetValue clone() const;
  std::string dump() const;

 private:
  Variant mValue;
};

class NetObject {
 public:
  using Entries = std::map<std::string, NetValue, std::less<>>;

  NetObject& put(std::string_view key, NetValue value);
  void remove(std::string_view key);
  // Takes over the other's keys, sharing its nested objects.
  NetObject& merge(const NetObject& other);

  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // True for a missing key too.
  bool isNull(std::string_view key) const;

  // For keys that must be there. A missing key or a wrong kind is reported as a fault and reads as 0, false or
  // something empty; the handles are never null.
  int getInt(std::string_view key) const;
  std::int64_t getLong(std::string_view key) const;
  bool getBool(std::string_view key) const;
  const std::string& getString(std::string_view key) const;
  const IntArray& getIntArray(std::string_view key) const;
  NetObjectPtr getObject(std::string_view key) const;
  NetArrayPtr getArray(std::string_view key) const;

  // For optional keys: the fallback, or null, without a word.
  int intOr(std::string_view key, int fallback = 0) const;
  bool boolOr(std::string_view key, bool fallback = false) const;
  std::string stringOr(std::string_view key, std::string_view fallback = "") const;
  NetObjectPtr findObject(std::string_view key) const;
  NetArrayPtr findArray(std::string_view key) const;
  const NetValue* find(std::string_view key) const;

  template <class T>
  const T* findAs(std::string_view key) const {
    const NetValue* value = find(key);
    return value ? value->as<T>() : nullptr;
  }

  // In the order of the keys.
  Entries::const_iterator begin() const { return mEntries.begin(); }
  Entries::const_iterator end() const { return mEntries.end(); }
  int size() const { return static_cast<int>(mEntries.size()); }

  // A copy that shares nothing with this object.
  NetObjectPtr clone() const;
  // JSON-like text for logs and tests; a long ends in "L".
  std::string dump() const;

 private:
  Entries mEntries;
};

// A list of objects, none of them null.
class NetArray {
 public:
  // An empty handle is added as an empty object.
  NetArray& add(NetObjectPtr object);

  // An index outside the array is reported as a fault and reads as an empty object.
  NetObjectPtr at(int index) const;

  std::vector<NetObjectPtr>::const_iterator begin() const { return mObjects.begin(); }
  std::vector<NetObjectPtr>::const_iterator end() const { return mObjects.end(); }
  int size() const { return static_cast<int>(mObjects.size()); }
  bool empty() const { return mObjects.empty(); }

  NetArrayPtr clone() const;
  std::string dump() const;

 private:
  std::vector<NetObjectPtr> mObjects;
};

using NetEntries = std::initializer_list<std::pair<std::string_view, NetValue>>;

// makeObject({{"p", 1}, {"Name", name}, {"Att", IntArray{1, 2}}})
NetObjectPtr makeObject(NetEntries entries = {});
NetArrayPtr makeArray(std::initializer_list<NetObjectPtr> objects = {});

// One object for each element of a range.
template <class Range, class Describe>
NetArrayPtr makeArray(const Range& range, Describe describe) {
  NetArrayPtr array = makeArray();
  for (const auto& element : range) array->add(describe(element));
  return array;
}

}  // namespace velk
