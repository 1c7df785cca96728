/*
 * Turns an expanded tree of widgets into packed JSON text, checking each key that has a value
 * against a table of rules on the way. Writer walks the tree from the top panel: widget() wraps
 * contents(), which sends ordinary keys through byRule() and animation keys through motion(), then
 * calls widget() for the kids. Keys inside a motion go through byRule() too, with a table of their
 * own. Nothing throws for a bad value; the first failure stops the walk and comes back up,
 * gathering the path of widgets on its way.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>

#include "packer/layouts/Layout.h"

namespace velk::packer {
namespace {

enum class Type { Flag, Number, Pair, Caps, Length, Text, Choice, Picture, Color, Names, Times };

// One row of a table: a key, the form its value must have, and where it may stand. Supporting a
// new key takes a new row, while a new Type also needs a case in Writer::byRule.
struct Rule {
  std::string_view key;
  Type type;
  // Words with a space on either side: the kinds that have the key (all, if empty), and what a choice may be.
  std::string_view kinds = "";
  std::string_view choices = "";
};

// A kind has to be in this list for isWidgetKind to know it, and also in the lists below, or in
// single rows of the table, to get the keys that are limited by kind.
constexpr std::string_view kKinds = " panel image button check label digits bar scroll list field ";
// Every kind but label.
constexpr std::string_view kWithPicture = " panel image button check digits bar scroll list field ";
constexpr std::string_view kWithFont = " button check label field ";

constexpr Rule kWidgetRules[] = {
    {"name", Type::Text},
    {"w", Type::Length},
    {"h", Type::Length},
    {"x", Type::Length},
    {"y", Type::Length},
    {"left", Type::Length},
    {"right", Type::Length},
    {"top", Type::Length},
    {"bottom", Type::Length},
    {"anchor", Type::Pair},
    {"shift", Type::Pair},
    {"visible", Type::Flag},
    {"enabled", Type::Flag},
    {"touch", Type::Flag},
    {"press", Type::Flag},
    {"clip", Type::Flag},
    {"cascade", Type::Flag},
    {"additive", Type::Flag},
    {"z", Type::Number},
    {"scale", Type::Pair},
    {"rotate", Type::Number},
    {"opacity", Type::Number},
    {"img", Type::Picture, kWithPicture},
    {"slice", Type::Caps, kWithPicture},
    {"fit", Type::Flag, kWithPicture},
    {"fill", Type::Color, " panel scroll list "},
    {"text", Type::Text, " button check label field digits "},
    {"font", Type::Number, kWithFont},
    {"face", Type::Text, kWithFont},
    {"color", Type::Color, kWithFont},
    {"outline", Type::Color, kWithFont},
    {"outlineWidth", Type::Number, kWithFont},
    {"align", Type::Choice, kWithFont, " left center right "},
    {"valign", Type::Choice, kWithFont, " top center bottom "},
    {"textShift", Type::Pair, kWithFont},
    {"padding", Type::Number, " field "},
    {"wrap", Type::Flag, " label "},
    {"onImg", Type::Picture, " check "},
    {"mark", Type::Picture, " check "},
    {"onColor", Type::Color, " check "},
    {"cell", Type::Pair, " digits "},
    {"first", Type::Text, " digits "},
    {"percent", Type::Number, " bar "},
    {"axis", Type::Choice, " scroll ", " x y "},
    {"bounce", Type::Flag, " scroll list "},
    {"inner", Type::Pair, " scroll list "},
    {"placeholder", Type::Text, " field "},
    {"maxLength", Type::Number, " field "},
    {"loops", Type::Names, " panel "},
    {"lengths", Type::Times, " panel "},
};

// These rows name no kinds, so the kind "motion" that motionKeys passes to byRule serves for error
// messages alone.
constexpr Rule kMotionRules[] = {
    {"t", Type::Number},      {"ease", Type::Choice, "", " linear in out inOut backOut "},
    {"move", Type::Pair},     {"scale", Type::Pair},
    {"rotate", Type::Number}, {"opacity", Type::Number},
    {"visible", Type::Flag},
};

// What follows the prefix is the motion's name in the output: "anim:show" becomes "show" inside
// the "anim" object.
constexpr std::string_view kAnimationPrefix = "anim:";

using Written = Result<std::string>;

// The added spaces make this match whole words, so "pan" is not taken for "panel". It is also why
// each list must begin and end with a space.
bool lists(std::string_view words, const std::string& word) { return words.find(" " + word + " ") != words.npos; }
std::string joined(const std::vector<std::string>& parts) { return fmt::format("{}", fmt::join(parts, ",")); }

// A sum in braces arrives as text.
std::optional<double> numberIn(const Json& value) {
  // Text is parsed as JSON, so "12" counts as the number 12 while "12px" does not.
  const Json number = value.isString() ? Json::parse(value.asString()) : value;
  return number.isNumber() ? std::optional(number.asDouble()) : std::nullopt;
}

Written writeNumber(const Json& value) {
  const auto number = numberIn(value);
  // The g format keeps six significant digits, so 0.12345678 is written as 0.123457.
  return number ? Written(fmt::format("{:g}", *number)) : failure("{} is not a number", value.dump());
}

// One number, or a list of `count`.
Written writeNumbers(const Json& value, int count) {
  // A lone number stays a lone number: a scale of 2 is written as 2, not as [2,2], so whatever
  // reads the pack must accept both forms.
  if (!value.isArray()) return writeNumber(value);
  if (value.size() != count) return failure("{} is not {} numbers", value.dump(), count);
  std::vector<std::string> numbers;
  for (const Json& item : value.items()) {
    const Written number = writeNumber(item);
    if (!number) return number;
    numbers.push_back(*number);
  }
  return "[" + joined(numbers) + "]";
}

// A length is a plain number, or a share with an optional amount after it, written as [share,
// amount]. "50% + 10" shrinks to "50%10" and gives [0.5,10]; "100% - 20" gives [1,-20]; "50%"
// gives [0.5,0].
Written writeLength(const Json& value) {
  std::string text = value.asString();
  // A plus sign has to go because a JSON number cannot start with one. A minus sign stays and
  // makes the second part negative.
  std::erase_if(text, [](char c) { return c == ' ' || c == '+'; });
  const std::size_t percent = text.find('%');
  if (percent == text.npos) return writeNumber(value);
  const Json share = Json::parse(text.substr(0, percent));
  const Json more = Json::parse(percent + 1 < text.size() ? text.substr(percent + 1) : "0");
  if (!share.isNumber() || !more.isNumber()) return failure("{} is not a length", value.dump());
  return fmt::format("[{:g},{:g}]", share.asDouble() / 100, more.asDouble());
}

class Writer {
 public:
  explicit Writer(const Vocabulary& vocabulary) : mVocabulary(vocabulary) {}

  // Each level puts its name, or its kind if the name is empty, before the error, so a fault deep
  // down reads like "panel > buy > "w": ...". The node must have a "name" key, since at() throws
  // without one.
  Written widget(const LayoutNode& node) const {
    const Written text = contents(node);
    const std::string name = node.keys.at("name").asString();
    return text ? Written("{" + *text + "}") : failure("{} > {}", name.empty() ? node.kind : name, text.error().what);
  }

 private:
  // Members come out in the map's sorted key order, after "kind" and before "anim" and "kids", so
  // equal trees give equal text.
  Written contents(const LayoutNode& node) const {
    std::vector<std::string> members{"\"kind\":" + Json::quote(node.kind)};
    std::vector<std::string> motions;
    std::vector<std::string> kids;
    for (const auto& [key, value] : node.keys) {
      // A null drops the key before any rule is looked up, so it passes even where the kind does
      // not have that key.
      if (value.isNull()) continue;
      const bool isMotion = key.starts_with(kAnimationPrefix);
      const Written text = isMotion ? motion(value) : byRule(kWidgetRules, node.kind, key, value);
      if (!text) return failure("\"{}\": {}", key, text.error().what);
      (isMotion ? motions : members)
          .push_back(Json::quote(key.substr(isMotion ? kAnimationPrefix.size() : 0)) + ":" + *text);
    }
    for (const LayoutNode& kid : node.kids) {
      const Written text = widget(kid);
      // The kid's error already carries its own path, and widget() adds this node's name in front.
      if (!text) return text;
      kids.push_back("\n" + *text);
    }
    if (!motions.empty()) members.push_back("\"anim\":{" + joined(motions) + "}");
    if (!kids.empty()) members.push_back("\"kids\":[" + joined(kids) + "]");
    return joined(members);
  }

  // Finds the key's rule, makes sure that this kind may have it, then lets the rule's type decide
  // how the value is checked and written.
  Written byRule(std::span<const Rule> rules, const std::string& kind, const std::string& key,
                 const Json& value) const {
    const auto rule = std::ranges::find(rules, key, &Rule::key);
    if (rule == rules.end() || !(rule->kinds.empty() || lists(rule->kinds, kind)))
      return failure("no {} has this key", kind);
    // For values that need no conversion: their JSON goes out unchanged if the check held.
    const auto asItIs = [&](bool sound, std::string_view wanted) {
      return sound ? Written(value.dump()) : failure("{} is not {}", value.dump(), wanted);
    };
    switch (rule->type) {
      case Type::Flag: return asItIs(value.isBool(), "true or false");
      case Type::Number: return writeNumber(value);
      case Type::Pair: return writeNumbers(value, 2);
      case Type::Caps: return writeNumbers(value, 4);
      case Type::Length: return writeLength(value);
      // A bare number is accepted as text and gains quotes: 5 becomes "5".
      case Type::Text: return value.isNumber() ? Json::quote(value.dump()) : asItIs(value.isString(), "text");
      case Type::Choice: return asItIs(lists(rule->choices, value.asString()), fmt::format("one of{}", rule->choices));
      case Type::Picture: return value.isString() ? picture(value.asString()) : asItIs(false, "a picture");
      case Type::Color: return color(value);
      case Type::Names: return asItIs(value.isArray(), "a list of names");
      case Type::Times: return asItIs(value.isObject(), "seconds by name");
    }
    return asItIs(false, "known");
  }

  // A bare name means a PNG in img/, so "coin" becomes "img/coin.png"; a name with a dot in it is
  // taken as a full path. The result must be among the known pictures, except that an empty name
  // passes and is written as empty text.
  Written picture(const std::string& name) const {
    const std::string path = name.empty() || name.find('.') != name.npos ? name : "img/" + name + ".png";
    if (!path.empty() && !mVocabulary.pictures.contains(path)) return failure("nothing draws {}", path);
    return Json::quote(path);
  }

  // Accepts a list of three or four numbers, a name from the palette, or hex digits after #. Short
  // forms are widened step by step: "#fa0" becomes "#ffaa00", then "#ffaa00ff", and is written as
  // [255,170,0,255].
  Written color(const Json& value) const {
    if (value.isArray()) return writeNumbers(value, value.size() == 4 ? 4 : 3);
    const auto named = mVocabulary.colors.find(value.asString());
    std::string hex = named != mVocabulary.colors.end() ? named->second : value.asString();
    if (hex.size() == 4) hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    if (hex.size() == 7) hex += "ff";
    std::uint32_t rgba = 0;
    // from_chars stops at the first character that is not a hex digit, so comparing its end
    // pointer rejects text such as "#12345g78".
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], &hex[9], rgba, 16).ptr != &hex[9]) {
      return failure("{} is not a colour", value.dump());
    }
    return fmt::format("[{},{},{},{}]", rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff);
  }

  // A list of keys, "name" or "name+delay".
  Written motion(const Json& value) const {
    // Keys written in place have no delay; only a named motion can take one, as in "pop+0.2".
    if (value.isArray()) return motionKeys(value, 0);
    const std::string text = value.asString();
    const std::size_t plus = text.find('+');
    // Without a plus sign, substr gets npos as its length and returns the whole text.
    const auto named = mVocabulary.motions.find(text.substr(0, plus));
    const Json delay = Json::parse(plus == text.npos ? "0" : text.substr(plus + 1));
    if (named == mVocabulary.motions.end() || !delay.isNumber()) return failure("{} is not a motion", value.dump());
    return motionKeys(named->second, delay.asDouble());
  }

  // Moves every key later by the delay. With a delay of 0.2, keys at 0 and 0.5 are written at 0.2
  // and 0.7.
  Written motionKeys(const Json& keys, double delay) const {
    std::vector<std::string> written;
    double last = 0;
    for (const Json& key : keys.items()) {
      const auto time = numberIn(key["t"]);
      // The order is checked on the times before the delay. As last starts at 0, a negative first
      // time fails as well; equal times are allowed.
      if (!time || *time < last) return failure("{} needs a \"t\" no earlier than the last", key.dump());
      last = *time;
      std::vector<std::string> members{fmt::format("\"t\":{:g}", *time + delay)};
      for (const auto& [name, value] : key.members()) {
        const Written text = byRule(kMotionRules, "motion", name, value);
        if (!text) return failure("\"{}\": {}", name, text.error().what);
        // "t" has been written above with the delay added, so here it is checked but not repeated.
        if (name != "t") members.push_back(Json::quote(name) + ":" + *text);
      }
      written.push_back("{" + joined(members) + "}");
    }
    return "[" + joined(written) + "]";
  }

  // Held by reference, so the vocabulary must outlive the Writer. writeLayout keeps to this by
  // using the Writer within a single expression.
  const Vocabulary& mVocabulary;
};

}  // namespace

bool isWidgetKind(const std::string& word) { return lists(kKinds, word); }

Result<std::string> writeLayout(const LayoutNode& root, const Vocabulary& vocabulary) {
  if (root.kind != "panel") return failure("the top widget must be a panel");
  return Writer(vocabulary).widget(root);
}

}  // namespace velk::packer
