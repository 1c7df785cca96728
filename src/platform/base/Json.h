// A read-only JSON value that is safe to ask anything: what is not there reads as null, and null gives the fallback.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

// Cheap to copy; each value keeps its document alive.
class Json {
 public:
  Json() = default;

  // Null when the text does not parse; `error` then says why and on which line.
  static Json parse(std::string_view text, std::string* error = nullptr);

  // The same for text written by hand, which may have comments and trailing commas.
  static Json parseRelaxed(std::string_view text, std::string* error = nullptr);
  // The text as a JSON string, with its quotes.
  static std::string quote(std::string_view text);

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  // The number of an array's elements; 0 for any other value.
  int size() const;
  bool has(std::string_view key) const;
  Json operator[](std::string_view key) const;
  Json operator[](int index) const;

  std::vector<Json> items() const;
  std::vector<std::pair<std::string, Json>> members() const;

  bool asBool(bool fallback = false) const;
  int asInt(int fallback = 0) const;
  float asFloat(float fallback = 0) const;
  double asDouble(double fallback = 0) const;
  std::string asString(std::string_view fallback = "") const;

  // The value as compact JSON text.
  std::string dump() const;

 private:
  // RapidJSON stays out of this header: nearly every file includes it.
  explicit Json(std::shared_ptr<const void> value) : mValue(std::move(value)) {}
  Json child(const void* value) const { return Json({mValue, value}); }

  std::shared_ptr<const void> mValue;
};

}  // namespace velk
