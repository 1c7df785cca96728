/*
 * Reads a property list into two maps, one of texts and one of number lists, and answers lookups
 * from them. A single number or flag is stored as a list of one, so number() and numbers() share a
 * map.
 */
#include "platform/engine/files/Plist.h"

#include <cmath>
#include <pugixml.hpp>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"

namespace velk {
namespace {

// A `false` element has no text and so reads as 0.
float numberOf(pugi::xml_node value) {
  if (std::string_view(value.name()) == "true") return 1;
  const float number = value.text().as_float();
  return std::isfinite(number) ? number : 0;
}

}  // namespace

std::optional<Plist> Plist::load(std::string_view path) {
  const auto bytes = Assets::read(path);
  if (!bytes) return {};
  pugi::xml_document document;
  if (!document.load_buffer(bytes->data(), bytes->size()) || !document.child("plist").child("dict")) {
    Log::fault("{} is not a property list", path);
    return {};
  }

  Plist plist;
  for (const auto key : document.child("plist").child("dict").children("key")) {
    // The parser drops comments and blank text by default, so the sibling after a key is its
    // value.
    const auto value = key.next_sibling();
    const std::string_view kind = value.name();
    if (kind == "string") {
      plist.mTexts[key.child_value()] = value.child_value();
    } else if (kind == "array") {
      for (const auto element : value.children()) plist.mNumbers[key.child_value()].push_back(numberOf(element));
    } else {
      plist.mNumbers[key.child_value()] = {numberOf(value)};
    }
  }
  return plist;
}

std::string Plist::text(std::string_view key) const {
  const auto found = mTexts.find(key);
  return found == mTexts.end() ? "" : found->second;
}

std::vector<float> Plist::numbers(std::string_view key) const {
  const auto found = mNumbers.find(key);
  return found == mNumbers.end() ? std::vector<float>() : found->second;
}

float Plist::number(std::string_view key, float fallback) const {
  // An empty array leaves no entry in the map, so it gives the fallback too.
  const auto values = numbers(key);
  return values.empty() ? fallback : values.front();
}

}  // namespace velk
