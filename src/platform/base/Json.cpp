/*
 * Wraps RapidJSON so that lookups and conversions cannot fail. Each Json points at one value
 * inside a parsed document and shares ownership of the whole document. Every access goes through
 * valueOf, which turns an absent value into JSON null, so a chain of lookups may miss at any step.
 * The readers test the type before they call RapidJSON, whose getters assert on a wrong one.
 */
#include "platform/base/Json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

namespace velk {
namespace {

using Value = rapidjson::Value;

const Value& valueOf(const std::shared_ptr<const void>& value) {
  static const Value null;
  return value ? *static_cast<const Value*>(value.get()) : null;
}

// The first of duplicate keys wins. A key whose value is null still yields a pointer, so for {"a":
// null} has("a") is true although ["a"] reads as null.
const Value* memberOf(const Value& object, std::string_view key) {
  if (!object.IsObject()) return nullptr;
  for (const auto& member : object.GetObject()) {
    if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key) return &member.value;
  }
  return nullptr;
}

// Converting an out-of-range double is undefined, hence the clamp first: for int, 3e9 gives
// 2147483647. Fractions are cut off, so -2.7 gives -2.
template <class T>
T saturated(double number) {
  return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

template <unsigned kFlags>
std::shared_ptr<const Value> parseDocument(std::string_view text, std::string* error) {
  auto document = std::make_shared<rapidjson::Document>();
  // The copy supplies the terminating zero that Parse needs.
  document->Parse<kFlags>(std::string(text).c_str());
  if (!document->HasParseError()) return document;
  // `error` is written only on failure, so a caller that passes an empty string can test it
  // afterwards, as Assets::readJson does.
  if (error) {
    const auto line = 1 + std::ranges::count(text.substr(0, document->GetErrorOffset()), '\n');
    *error = fmt::format("line {}: {}", line, rapidjson::GetParseError_En(document->GetParseError()));
  }
  return nullptr;
}

}  // namespace

Json Json::parse(std::string_view text, std::string* error) {
  // The iterative parser keeps its nesting on the heap, so deeply nested text cannot exhaust the
  // call stack.
  return Json(parseDocument<rapidjson::kParseIterativeFlag>(text, error));
}

Json Json::parseRelaxed(std::string_view text, std::string* error) {
  return Json(parseDocument<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text, error));
}

std::string Json::quote(std::string_view text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(std::string(text).c_str());
  return buffer.GetString();
}

bool Json::isNull() const { return valueOf(mValue).IsNull(); }
bool Json::isBool() const { return valueOf(mValue).IsBool(); }
bool Json::isNumber() const { return valueOf(mValue).IsNumber(); }
bool Json::isString() const { return valueOf(mValue).IsString(); }
bool Json::isArray() const { return valueOf(mValue).IsArray(); }
bool Json::isObject() const { return valueOf(mValue).IsObject(); }

int Json::size() const { return isArray() ? static_cast<int>(valueOf(mValue).Size()) : 0; }

bool Json::has(std::string_view key) const { return memberOf(valueOf(mValue), key) != nullptr; }

// A missing key passes a null pointer to child; the resulting pointer tests false, and valueOf
// reads it as null.
Json Json::operator[](std::string_view key) const { return child(memberOf(valueOf(mValue), key)); }

Json Json::operator[](int index) const {
  return index >= 0 && index < size() ? child(&valueOf(mValue)[index]) : Json();
}

// Anything but an array has size 0 and so gives an empty list.
std::vector<Json> Json::items() const {
  std::vector<Json> items;
  for (int i = 0; i < size(); ++i) items.push_back((*this)[i]);
  return items;
}

// Keeps the document's order and any duplicate keys, which lookup by key would hide.
std::vector<std::pair<std::string, Json>> Json::members() const {
  std::vector<std::pair<std::string, Json>> members;
  if (!isObject()) return members;
  for (const auto& member : valueOf(mValue).GetObject()) {
    members.emplace_back(member.name.GetString(), child(&member.value));
  }
  return members;
}

bool Json::asBool(bool fallback) const { return isBool() ? valueOf(mValue).GetBool() : fallback; }
// Going through double loses nothing, as it holds every int exactly, the fallback included. A
// string such as "5" is not a number and gives the fallback.
int Json::asInt(int fallback) const { return saturated<int>(asDouble(fallback)); }
float Json::asFloat(float fallback) const { return saturated<float>(asDouble(fallback)); }
double Json::asDouble(double fallback) const { return isNumber() ? valueOf(mValue).GetDouble() : fallback; }

std::string Json::asString(std::string_view fallback) const {
  if (!isString()) return std::string(fallback);
  // The explicit length keeps zero characters inside the string.
  return {valueOf(mValue).GetString(), valueOf(mValue).GetStringLength()};
}

std::string Json::dump() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  valueOf(mValue).Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace velk
