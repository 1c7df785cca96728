/*
 * Cuts text into words and reads them as numbers, giving up at the first that is not one.
 */
#include "packer/Words.h"

#include <charconv>
#include <cmath>

namespace velk::packer {

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t start; (start = text.find_first_not_of(separators)) != std::string_view::npos;) {
    text.remove_prefix(start);
    // For the last word no separator is found, and `substr` takes all that is left.
    pieces.push_back(text.substr(0, text.find_first_of(separators)));
    text.remove_prefix(pieces.back().size());
  }
  return pieces;
}

Result<std::vector<double>> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string_view word : split(text, " ,\t\r\n")) {
    double& number = numbers.emplace_back(NAN);
    // "3px" stops short of its end, "inf" is not finite, and "1e999" leaves the NAN in place.
    if (std::from_chars(word.begin(), word.end(), number).ptr != word.end() || !std::isfinite(number)) {
      return failure("\"{}\" is not a number", word);
    }
  }
  return numbers;
}

}  // namespace velk::packer
