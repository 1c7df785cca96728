/*
 * Converts a parsed JSON file into NetObject form, with valueOf, listOf and objectOf calling one
 * another down the nesting until plain values are reached.
 */
#include "localserver/save/Tables.h"

#include "platform/base/Assets.h"

namespace velk::server {
namespace {

NetValue valueOf(const Json& json);

NetObjectPtr objectOf(const Json& json) {
  const NetObjectPtr object = makeObject();
  for (const auto& [key, member] : json.members()) object->put(key, valueOf(member));
  return object;
}

// The first element decides the kind of a list.
NetValue listOf(const Json& json) {
  if (json[0].isObject()) return makeArray(json.items(), objectOf);
  IntArray numbers;
  StringArray texts;
  for (const Json& element : json.items()) {
    numbers.push_back(element.asInt());
    texts.push_back(element.asString());
  }
  // Both lists were filled in one pass and only one is kept: [3, 5] becomes an IntArray, ["a",
  // "b"] a StringArray.
  return json[0].isString() ? NetValue(texts) : NetValue(numbers);
}

NetValue valueOf(const Json& json) {
  if (json.isBool()) return json.asBool();
  if (json.isNumber()) return json.asInt();
  if (json.isString()) return json.asString();
  if (json.isArray()) return listOf(json);
  if (json.isObject()) return objectOf(json);
  // JSON null ends up here, and objectOf still puts its key, with an empty value.
  return {};
}

}  // namespace

NetObjectPtr readDocument(const std::string& path) {
  const Json json = Assets::readJson(path);
  return json.isArray() ? makeObject({{"rows", listOf(json)}}) : objectOf(json);
}

}  // namespace velk::server
