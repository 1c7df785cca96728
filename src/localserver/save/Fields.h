// Turns plain structs into objects and back, for the save file and for the tables.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <tuple>

#include "platform/link/NetObject.h"

// Lists the members that are written and read, each under its own name. A member that the data lacks keeps its
// default, so old saves load after one is added; renaming one loses it.
//
// A member may be a bool, int, int64, enum, string or another such struct; an optional of those; a vector of ints,
// strings or structs; an array of ints; or a map from int to any of these.
#define VELK_FIELDS(...)                                        \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  auto fields() { return std::tie(__VA_ARGS__); }               \
  auto fields() const { return std::tie(__VA_ARGS__); }

namespace velk::server {

template <class T>
concept Record = requires {
  T::kFieldNames;
};

// Takes the first name off a list of the form "a, b, c".
inline std::string_view takeFieldName(std::string_view& names) {
  names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

// How one type is written and read. Reading leaves the target alone when the value is of another kind.
template <class T>
struct Codec {
  static NetValue write(const T& source) { return source; }
  static void read(const NetValue& value, T& target) {
    if (const T* stored = value.as<T>()) target = *stored;
  }
};

template <Record T>
NetObjectPtr writeFields(const T& record) {
  const NetObjectPtr object = makeObject();
  std::string_view names = T::kFieldNames;
  const auto write = [&]<class Field>(const Field& field) {
    object->put(takeFieldName(names), Codec<Field>::write(field));
  };
  std::apply([&](const auto&... field) { (write(field), ...); }, record.fields());
  return object;
}

template <Record T>
T readFields(const NetObjectPtr& object) {
  T record{};
  if (!object) return record;
  std::string_view names = T::kFieldNames;
  const auto read = [&]<class Field>(Field& field) {
    if (const NetValue* value = object->find(takeFieldName(names))) Codec<Field>::read(*value, field);
  };
  std::apply([&](auto&... field) { (read(field), ...); }, record.fields());
  return record;
}

template <Record T>
struct Codec<T> {
  static NetValue write(const T& source) { return writeFields(source); }
  static void read(const NetValue& value, T& target) {
    if (const auto* object = value.as<NetObjectPtr>()) target = readFields<T>(*object);
  }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static NetValue write(T source) { return static_cast<int>(source); }
  static void read(const NetValue& value, T& target) {
    if (const int* number = value.as<int>()) target = static_cast<T>(*number);
  }
};

template <Record T>
struct Codec<std::vector<T>> {
  static NetValue write(const std::vector<T>& source) { return makeArray(source, writeFields<T>); }
  static void read(const NetValue& value, std::vector<T>& target) {
    const auto* array = value.as<NetArrayPtr>();
    if (!array) return;
    target.clear();
    for (const NetObjectPtr& object : **array) target.push_back(readFields<T>(object));
  }
};

template <std::size_t N>
struct Codec<std::array<int, N>> {
  static NetValue write(const std::array<int, N>& source) { return IntArray(source.begin(), source.end()); }
  static void read(const NetValue& value, std::array<int, N>& target) {
    if (const auto* list = value.as<IntArray>()) std::copy_n(list->begin(), std::min(list->size(), N), target.begin());
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static NetValue write(const std::optional<T>& source) { return source ? Codec<T>::write(*source) : NetValue(); }
  static void read(const NetValue& value, std::optional<T>& target) {
    target.reset();
    if (!value.isNull()) Codec<T>::read(value, target.emplace(T{}));
  }
};

template <class T>
struct Codec<std::map<int, T>> {
  static NetValue write(const std::map<int, T>& source) {
    const NetObjectPtr object = makeObject();
    for (const auto& [key, element] : source) object->put(std::to_string(key), Codec<T>::write(element));
    return object;
  }
  static void read(const NetValue& value, std::map<int, T>& target) {
    const auto* object = value.as<NetObjectPtr>();
    if (!object) return;
    target.clear();
    for (const auto& [text, element] : **object) {
      int key = 0;
      std::from_chars(text.data(), text.data() + text.size(), key);
      Codec<T>::read(element, target[key]);
    }
  }
};

}  // namespace velk::server
