/*
 * Expands a layout written with styles, repeats and braces into a tree of plain widget nodes.
 * expand gathers an element's keys and has expandCopies make its kids, then either builds the node
 * or hands both to applyStyle, which calls expand again on the style's body. What is gathered
 * first wins, so the place of use overrides the style. The first failure is kept with the trail of
 * elements that led to it, and run returns it instead of the tree.
 */
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "packer/layouts/Layout.h"

namespace velk::packer {
namespace {

constexpr int kDeepest = 64;
constexpr int kMostCopies = 1000;

// The keys that place a widget along an axis, and its size there.
struct Axis {
  const char* middle;
  const char* low;
  const char* high;
  const char* size;

  bool isPlacedBy(const Keys& keys) const { return keys.contains(middle) || keys.contains(low) || keys.contains(high); }
};
constexpr Axis kAxes[] = {{"x", "left", "right", "w"}, {"y", "bottom", "top", "h"}};

Json textValue(std::string_view text) { return Json::parse(Json::quote(text)); }

std::string firstKey(const Json& object) {
  const auto members = object.members();
  return members.empty() ? "" : members.front().first;
}

Json take(Keys& keys, const std::string& key) {
  auto entry = keys.extract(key);
  return entry ? entry.mapped() : Json();
}

// A single value serves both halves: size 40 sets w and h to 40, and [40, 20] sets w 40 and h 20,
// over any w or h given beside it.
void splitPair(Keys& keys, const char* pair, const char* first, const char* second) {
  if (!keys.contains(pair)) return;
  const Json both = take(keys, pair);
  keys[first] = both.isArray() ? both[0] : both;
  keys[second] = both.isArray() ? both[1] : both;
}

// Adds the keys of `base` that `keys` does not speak of. A place is replaced axis by axis, an animation by name.
void inherit(Keys& keys, Keys base) {
  for (const Axis& axis : kAxes) {
    // Two edges already fix a size, so the inherited one goes; below, a place by left drops an
    // inherited x but keeps y.
    if (keys.contains(axis.low) && keys.contains(axis.high)) base.erase(axis.size);
    if (!axis.isPlacedBy(keys)) continue;
    for (const char* key : {axis.middle, axis.low, axis.high}) base.erase(key);
  }
  keys.merge(base);
}

// Searches depth first and takes the mark off the nodes it looks at, so slot doesn't remain as a
// key there. The pointer leads into the given vectors and holds only until one of them grows.
LayoutNode* findSlot(std::vector<LayoutNode>& nodes) {
  for (LayoutNode& node : nodes) {
    if (take(node.keys, "slot").asBool()) return &node;
    if (LayoutNode* slot = findSlot(node.kids)) return slot;
  }
  return nullptr;
}

bool isFalse(const Json& value) {
  const std::string text = value.isString() ? value.asString() : value.dump();
  return text.empty() || text == "0" || text == "false";
}

class Expander {
 public:
  explicit Expander(const Vocabulary& vocabulary) : mVocabulary(vocabulary) {}

  Result<LayoutNode> run(const Json& root) {
    LayoutNode node = expand(root, {}, {}, {}, false);
    if (mFailure) return *mFailure;
    return node;
  }

 private:
  // The variables in force.
  using Scope = Keys;

  void fail(Failure failure) {
    if (!mFailure) mFailure = Failure{fmt::format("{}: {}", fmt::join(mTrail, " > "), failure.what)};
  }

  Json resolve(const Json& value, const Scope& scope) {
    if (value.dump().find('{') == std::string::npos) return value;
    if (value.isString()) return resolveText(value.asString(), scope);
    std::vector<std::string> parts;
    for (const Json& item : value.items()) parts.push_back(resolve(item, scope).dump());
    for (const auto& [key, member] : value.members()) {
      parts.push_back(resolveText(key, scope).dump() + ":" + resolve(member, scope).dump());
    }
    const std::string inside = fmt::format("{}", fmt::join(parts, ","));
    return Json::parse(value.isArray() ? "[" + inside + "]" : "{" + inside + "}");
  }

  Json resolveText(const std::string& text, const Scope& scope) {
    Values values;
    for (const auto& [name, value] : scope) {
      // A text that is nothing but one name yields the variable with its type: {n} stays the
      // number 5, while {n + 1} becomes the text 6.
      if (text == "{" + name + "}") return value;
      values[name] = value.isString() ? value.asString() : value.dump();
    }
    const Result<std::string> result = substitute(text, values);
    if (!result) fail(result.error());
    return textValue(result ? *result : "");
  }

  // The keys that a widget, a style or a repeat's item sets, with those of the styles that it mixes in.
  Keys keysOf(const Json& source, const Scope& scope, const std::string& head, int depth = 0) {
    static const std::set<std::string> kStructure = {"kids",    "params", "if",     "repeat", "from",   "index",
                                                     "columns", "step",   "styles", "colors", "motions"};
    Keys keys;
    for (const auto& [key, value] : source.members()) {
      // Structure is skipped before resolve, because kids may use names that exist only once a
      // repeat inside them is expanded.
      if (key != head && !kStructure.contains(key)) keys[key] = resolve(value, scope);
    }
    splitPair(keys, "size", "w", "h");
    splitPair(keys, "at", "x", "y");
    for (const auto& [animation, motion] : take(keys, "anim").members()) keys["anim:" + animation] = motion;

    // inherit keeps what is there, so the element's own keys win over its styles, and a style
    // named earlier over a later one.
    std::istringstream mixins(take(keys, "style").asString());
    for (std::string name; mixins >> name;) {
      const auto style = mVocabulary.styles.find(name);
      if (style == mVocabulary.styles.end() || depth > kDeepest) {
        fail(failure("no style \"{}\" to mix in", name));
      } else {
        const std::string first = firstKey(style->second);
        inherit(keys, keysOf(style->second, scope, isWidgetKind(first) ? first : "", depth + 1));
      }
    }
    return keys;
  }

  // `keys` and `kids` come from where the source is used, and win over its own.
  LayoutNode expand(const Json& source, const Scope& scope, Keys keys, std::vector<LayoutNode> kids, bool isStyle) {
    const std::string head = firstKey(source);
    mTrail.push_back(source[head].asString().empty() ? head : source[head].asString());
    inherit(keys, keysOf(source, scope, head));
    // emplace leaves a name from the place of use alone, so a style's own name doesn't replace it.
    keys.emplace("name", resolve(source[head], scope));

    std::vector<LayoutNode> own;
    for (const Json& kid : source["kids"].items()) expandCopies(kid, scope, own);
    LayoutNode* slot = isStyle ? findSlot(own) : nullptr;
    // Kids from the place of use go into the style's slot, or after its own kids if it has none.
    std::ranges::move(kids, std::back_inserter(slot ? slot->kids : own));

    LayoutNode node = isWidgetKind(head) ? LayoutNode{head, std::move(keys), std::move(own)}
                                         : applyStyle(head, std::move(keys), std::move(own));
    mTrail.pop_back();
    return node;
  }

  LayoutNode applyStyle(const std::string& name, Keys keys, std::vector<LayoutNode> kids) {
    const auto style = mVocabulary.styles.find(name);
    if (style == mVocabulary.styles.end()) fail(failure("the first key, \"{}\", is neither a kind nor a style", name));
    if (std::ssize(mTrail) > kDeepest) fail(failure("the style \"{}\" contains itself", name));
    // Needed before the style is read: the iterator may be at the end, and a style that contains
    // itself would otherwise recurse without limit.
    if (mFailure) return {};
    // The scope starts afresh, so a style sees its name and params, but not the variables where it
    // is used.
    Scope scope{{"name", keys["name"]}};
    for (const auto& [param, fallback] : style->second["params"].members()) {
      // A given param is taken out of the keys, so it doesn't reach the node; a fallback may refer
      // to the name and to params handled before it.
      scope[param] = keys.contains(param) ? take(keys, param) : resolve(fallback, scope);
    }
    return expand(style->second, scope, std::move(keys), std::move(kids), true);
  }

  int wholeNumber(const Json& value, const Scope& scope, int fallback) {
    const Json resolved = resolve(value, scope);
    return (resolved.isString() ? Json::parse(resolved.asString()) : resolved).asInt(fallback);
  }

  void expandCopies(const Json& source, const Scope& outer, std::vector<LayoutNode>& into) {
    const Json repeat = resolve(source["repeat"], outer);
    // An array gives one copy per item, a number that many copies, and no repeat falls back to 1.
    const int count = std::min(repeat.isArray() ? repeat.size() : wholeNumber(repeat, outer, 1), kMostCopies);
    for (int i = 0; i < count && !mFailure; ++i) {
      Scope scope = outer;
      const Json item = repeat[i];
      if (!repeat.isNull()) {
        scope[source["index"].asString("i")] = Json::parse(std::to_string(i + wholeNumber(source["from"], outer, 0)));
      }
      if (!item.isNull()) scope["it"] = item;
      for (int column = 0; column < item.size(); ++column) scope[fmt::format("it{}", column)] = item[column];
      // Tested in the copy's scope, so it can depend on the index. A copy left out still leaves a
      // gap, since i and count go on as before.
      if (source.has("if") && isFalse(resolve(source["if"], scope))) continue;

      LayoutNode copy = expand(source, scope, keysOf(item, scope, ""), {}, false);
      if (source.has("step"))
        shiftCopy(copy, resolve(source["step"], outer), i, count, wholeNumber(source["columns"], outer, 0));
      into.push_back(std::move(copy));
    }
  }

  // With 3 columns, index 5 lands in column 2 and row 1. An axis on which the copy has a place
  // counts strides from there; otherwise the copies are centred, so three with a stride of 20
  // shift by -20, 0 and 20.
  static void shiftCopy(LayoutNode& copy, const Json& step, int index, int count, int columns) {
    const bool grid = columns > 0;
    const int places[] = {grid ? index % columns : index, grid ? index / columns : index};
    const int lastPlaces[] = {grid ? std::min(count, columns) - 1 : count - 1,
                              grid ? (count - 1) / columns : count - 1};
    double shift[2];
    for (int axis = 0; axis < 2; ++axis) {
      const double stride = (step[axis].isString() ? Json::parse(step[axis].asString()) : step[axis]).asDouble();
      shift[axis] = stride * (places[axis] - (kAxes[axis].isPlacedBy(copy.keys) ? 0 : lastPlaces[axis] / 2.0));
    }
    copy.keys["shift"] = Json::parse(fmt::format("[{},{}]", shift[0], shift[1]));
  }

  const Vocabulary& mVocabulary;
  std::vector<std::string> mTrail;
  std::optional<Failure> mFailure;
};

}  // namespace

void Vocabulary::learn(const Json& file) {
  // A name learnt again replaces the earlier entry, so the order of the files matters.
  for (const auto& [name, style] : file["styles"].members()) styles[name] = style;
  for (const auto& [name, motion] : file["motions"].members()) motions[name] = motion;
  for (const auto& [name, color] : file["colors"].members()) colors[name] = color.asString();
}

Result<LayoutNode> expandLayout(const Json& root, const Vocabulary& vocabulary) {
  return Expander(vocabulary).run(root);
}

}  // namespace velk::packer
