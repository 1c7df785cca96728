/*
 * Replaces each pair of braces in a text with a colour or a number. substitute hands the inside to
 * evaluate, which peels off tones from the right, then tries a literal colour, a name and lastly a
 * Sum. Errors inside a Sum travel as NaN until evaluate turns them into a Failure. The shade tone
 * has two halves that share an id: applyTone writes the reference, and shadeGradient rebuilds the
 * colour from the id's digits alone.
 */
#include "packer/art/Values.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace velk::packer {
namespace {

constexpr std::string_view kShadePrefix = "shade-";

double call(std::string_view function, double x) {
  constexpr double kDegree = std::numbers::pi / 180;
  if (function == "sin") return std::sin(x * kDegree);
  if (function == "cos") return std::cos(x * kDegree);
  if (function == "abs") return std::abs(x);
  if (function == "floor") return std::floor(x);
  // From 0 to 1, and always the same for the same x.
  if (function == "rand") return std::fmod(std::abs(std::sin(x * 12.9898 + 4.1414)) * 43758.5453, 1);
  return NAN;
}

// Numbers, names and functions joined by + - * / and brackets. Anything else makes the sum NaN.
class Sum {
 public:
  Sum(std::string_view text, const Values& values) : mRest(text), mValues(values) {}

  double value() {
    const double total = terms();
    return mRest.empty() ? total : NAN;
  }

 private:
  // Spaces are skipped even when the sign doesn't match, so operand can read a word right after
  // its two failed calls.
  bool take(char sign) {
    while (mRest.starts_with(' ')) mRest.remove_prefix(1);
    if (!mRest.starts_with(sign)) return false;
    mRest.remove_prefix(1);
    return true;
  }

  // terms calls factors and factors calls operand, so * and / bind tighter, and equal ranks group
  // from the left: 10 - 4 - 3 is 3.
  double terms() {
    for (double total = factors();;) {
      if (take('+')) {
        total += factors();
      } else if (take('-')) {
        total -= factors();
      } else {
        return total;
      }
    }
  }

  double factors() {
    for (double product = operand();;) {
      if (take('*')) {
        product *= operand();
      } else if (take('/')) {
        product /= operand();
      } else {
        return product;
      }
    }
  }

  double operand() {
    if (take('-')) return -operand();
    if (take('(')) {
      const double inner = terms();
      return take(')') ? inner : NAN;
    }
    // A hyphen ends the word, so a hyphenated name can't be part of a sum; alone between braces it
    // works, because evaluate looks up the whole formula first.
    std::string_view word = mRest.substr(0, mRest.find_first_of("+-*/() "));
    mRest.remove_prefix(word.size());
    if (!word.empty() && mRest.starts_with('(')) return call(word, operand());
    if (const auto named = mValues.find(word); named != mValues.end()) word = named->second;
    double number = NAN;
    // The number has to fill the word, so 12px is NaN; an empty word leaves the NaN set above.
    return std::from_chars(word.begin(), word.end(), number).ptr == word.end() ? number : NAN;
  }

  std::string_view mRest;
  const Values& mValues;
};

// A share of 0 keeps from and 1 gives to: ff0000 mixed 0.4 towards kLight has channels 255, 100
// and 90, so #ff645a.
std::string mix(const Rgb& from, const Rgb& to, double share) {
  std::string colour = "#";
  for (std::size_t i = 0; i < from.size(); ++i) {
    colour += fmt::format("{:02x}", std::lround(std::lerp(from[i], to[i], share)));
  }
  return colour;
}

// Lights lean to cream and shadows to plum: plain white and black would turn the colours chalky and muddy.
constexpr Rgb kLight{255, 250, 225};
constexpr Rgb kShadow{48, 12, 32};

Result<std::string> applyTone(std::string_view colour, std::string_view tone) {
  const auto rgb = colour.starts_with('#') ? parseRgb(colour.substr(1)) : std::nullopt;
  if (!rgb) return failure("\"{}\" is not a colour", colour);
  if (tone == "light") return mix(*rgb, kLight, 0.4);
  if (tone == "dark") return mix(*rgb, kShadow, 0.35);
  // The result no longer starts with #, so shade has to be the last tone.
  if (tone == "shade") return fmt::format("url(#{}{})", kShadePrefix, colour.substr(1));
  return failure("\"{}\" is not a tone", tone);
}

Result<std::string> evaluate(std::string_view formula, const Values& values) {
  // The last colon splits first, so tones apply from left to right: jade:dark:shade shades the
  // darkened jade.
  if (const std::size_t colon = formula.rfind(':'); colon != std::string_view::npos) {
    const auto colour = evaluate(formula.substr(0, colon), values);
    return colour ? applyTone(*colour, formula.substr(colon + 1)) : colour;
  }
  if (formula.starts_with('#')) return std::string(formula);
  if (const auto named = values.find(formula); named != values.end()) return named->second;
  const double number = Sum(formula, values).value();
  if (!std::isfinite(number)) return failure("{{{}}} has no value", formula);
  // Six significant digits at most: 1 / 3 becomes 0.333333.
  return fmt::format("{:g}", number);
}

}  // namespace

std::optional<Rgb> parseRgb(std::string_view hex) {
  if (hex.size() != 3 && hex.size() != 6) return std::nullopt;
  const std::size_t digits = hex.size() / 3;
  Rgb rgb;
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    const std::string_view part = hex.substr(i * digits, digits);
    int level = 0;
    if (std::from_chars(part.begin(), part.end(), level, 16).ptr != part.end()) return std::nullopt;
    // A single digit counts twice: 8 becomes 0x88, or 136.
    rgb[i] = digits == 1 ? level * 0x11 : level;
  }
  return rgb;
}

Result<std::string> substitute(std::string_view text, const Values& values) {
  std::string result;
  for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) return failure("a brace is left open in \"{}\"", text);
    const auto value = evaluate(text.substr(open + 1, close - open - 1), values);
    if (!value) return value;
    // The value goes to the result and isn't searched again, so braces inside it stay.
    result.append(text.substr(0, open)).append(*value);
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

std::string shadeGradient(std::string_view id) {
  const auto rgb = id.starts_with(kShadePrefix) ? parseRgb(id.substr(kShadePrefix.size())) : std::nullopt;
  if (!rgb) return "";
  return fmt::format(R"(<linearGradient id="{}" x2="0" y2="1"><stop stop-color="{}"/>)"
                     R"(<stop offset=".45" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
                     id, mix(*rgb, kLight, 0.3), mix(*rgb, kLight, 0), mix(*rgb, kShadow, 0.24));
}

}  // namespace velk::packer
