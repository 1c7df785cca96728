#include "platform/link/NetObject.h"

#include <fmt/format.h>

#include <boost/make_shared.hpp>

#include "platform/base/Log.h"

namespace velk {
namespace {

template <class T>
const T& required(const NetObject& object, std::string_view key, std::string_view kind) {
  static const T kNothing{};
  if (const T* value = object.findAs<T>(key)) return *value;
  Log::fault("net object: no {} under \"{}\"", kind, key);
  return kNothing;
}

template <class T>
T optional(const NetObject& object, std::string_view key, T fallback = {}) {
  const T* value = object.findAs<T>(key);
  return value ? *value : fallback;
}

struct Dumper {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool value) const { return fmt::to_string(value); }
  std::string operator()(int value) const { return fmt::to_string(value); }
  std::string operator()(std::int64_t value) const { return fmt::format("{}L", value); }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  std::string operator()(const NetObjectPtr& object) const { return object->dump(); }
  std::string operator()(const NetArrayPtr& array) const { return array->dump(); }

  template <class T>
  std::string operator()(const std::vector<T>& values) const {
    std::vector<std::string> texts;
    for (const T& value : values) texts.push_back((*this)(value));
    return fmt::format("[{}]", fmt::join(texts, ","));
  }
};

}  // namespace

NetValue::NetValue(NetObjectPtr object) {
  if (object) mValue = std::move(object);
}

NetValue::NetValue(NetArrayPtr array) {
  if (array) mValue = std::move(array);
}

NetValue NetValue::clone() const {
  if (const auto* object = as<NetObjectPtr>()) return (*object)->clone();
  if (const auto* array = as<NetArrayPtr>()) return (*array)->clone();
  return *this;
}

std::string NetValue::dump() const { return std::visit(Dumper{}, mValue); }

NetObject& NetObject::put(std::string_view key, NetValue value) {
  mEntries.insert_or_assign(std::string(key), std::move(value));
  return *this;
}

void NetObject::remove(std::string_view key) {
  if (auto entry = mEntries.find(key); entry != mEntries.end()) mEntries.erase(entry);
}

NetObject& NetObject::merge(const NetObject& other) {
  for (const auto& [key, value] : other) put(key, value);
  return *this;
}

const NetValue* NetObject::find(std::string_view key) const {
  auto entry = mEntries.find(key);
  return entry == mEntries.end() ? nullptr : &entry->second;
}

bool NetObject::isNull(std::string_view key) const {
  const NetValue* value = find(key);
  return !value || value->isNull();
}

int NetObject::getInt(std::string_view key) const { return required<int>(*this, key, "int"); }
std::int64_t NetObject::getLong(std::string_view key) const { return required<std::int64_t>(*this, key, "long"); }
bool NetObject::getBool(std::string_view key) const { return required<bool>(*this, key, "bool"); }

const std::string& NetObject::getString(std::string_view key) const {
  return required<std::string>(*this, key, "string");
}

const IntArray& NetObject::getIntArray(std::string_view key) const {
  return required<IntArray>(*this, key, "int array");
}

NetObjectPtr NetObject::getObject(std::string_view key) const {
  const auto& object = required<NetObjectPtr>(*this, key, "object");
  return object ? object : makeObject();
}

NetArrayPtr NetObject::getArray(std::string_view key) const {
  const auto& array = required<NetArrayPtr>(*this, key, "array");
  return array ? array : makeArray();
}

int NetObject::intOr(std::string_view key, int fallback) const { return optional(*this, key, fallback); }
bool NetObject::boolOr(std::string_view key, bool fallback) const { return optional(*this, key, fallback); }
NetObjectPtr NetObject::findObject(std::string_view key) const { return optional<NetObjectPtr>(*this, key); }
NetArrayPtr NetObject::findArray(std::string_view key) const { return optional<NetArrayPtr>(*this, key); }

std::string NetObject::stringOr(std::string_view key, std::string_view fallback) const {
  return optional(*this, key, std::string(fallback));
}

NetObjectPtr NetObject::clone() const {
  NetObjectPtr copy = makeObject();
  for (const auto& [key, value] : mEntries) copy->put(key, value.clone());
  return copy;
}

std::string NetObject::dump() const {
  std::vector<std::string> texts;
  for (const auto& [key, value] : mEntries) texts.push_back(key + ":" + value.dump());
  return fmt::format("{{{}}}", fmt::join(texts, ","));
}

NetArray& NetArray::add(NetObjectPtr object) {
  mObjects.push_back(object ? std::move(object) : makeObject());
  return *this;
}

NetObjectPtr NetArray::at(int index) const {
  if (index >= 0 && index < size()) return mObjects[static_cast<std::size_t>(index)];
  Log::fault("net array: no element {} among {}", index, size());
  return makeObject();
}

NetArrayPtr NetArray::clone() const {
  return makeArray(mObjects, [](const NetObjectPtr& object) { return object->clone(); });
}

std::string NetArray::dump() const { return Dumper{}(mObjects); }

NetObjectPtr makeObject(NetEntries entries) {
  auto object = boost::make_shared<NetObject>();
  for (const auto& [key, value] : entries) object->put(key, value);
  return object;
}

NetArrayPtr makeArray(std::initializer_list<NetObjectPtr> objects) {
  auto array = boost::make_shared<NetArray>();
  for (const NetObjectPtr& object : objects) array->add(object);
  return array;
}

}  // namespace velk
