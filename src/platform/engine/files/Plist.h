// A property list whose root is a dictionary of texts, numbers, flags and arrays of numbers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class Plist {
 public:
  // A missing or malformed file is a fault.
  static std::optional<Plist> load(std::string_view path);

  // A key that is not there reads as empty. Numbers are finite, and a flag reads as 0 or 1.
  std::string text(std::string_view key) const;
  std::vector<float> numbers(std::string_view key) const;
  float number(std::string_view key, float fallback = 0) const;

 private:
  std::map<std::string, std::string, std::less<>> mTexts;
  std::map<std::string, std::vector<float>, std::less<>> mNumbers;
};

}  // namespace velk
