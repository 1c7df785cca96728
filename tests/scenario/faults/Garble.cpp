/*
 * Builds lists of closures that each damage a reply in place, with a text that tells where and
 * how. Collector walks the reply by key and chooses the damage by the type of each value;
 * singleGarblings() hands out its list, and wholesaleGarblings() bundles entries whose texts end
 * alike. Nothing changes until apply is called. The closures hold references into the reply, so it
 * must outlive them.
 */
#include "scenario/faults/Garble.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace velk {
namespace {

struct Limit {
  const char* name;
  int value;
};

// The names become the endings of Garbling::what, by which the sweeps below choose their steps, so
// a renamed limit drops out of its sweep.
constexpr Limit kLimits[] = {{"largest", INT_MAX}, {"smallest", INT_MIN}, {"-1", -1}, {"0", 0}, {"1000", 1000}};
constexpr std::size_t kOversize = 20'000;
constexpr int kLongList = 300;

// The text must not be empty, or the loop would never end; callers add a comma to see to that. The
// result may pass kOversize by less than one length of the text.
std::string repeated(const std::string& text) {
  std::string result;
  while (result.size() < kOversize) result += text;
  return result;
}

// Many texts are lists of numbers, such as "10000,5,10001,7".
std::string withNumbers(const std::string& text, int value, int every, int first) {
  std::string result;
  int index = 0;
  // Each run of digits counts as one number, and other characters are copied. With value -1, every
  // 2 and first 1, "10000,5,10001,7" becomes "10000,-1,10001,-1"; with every 1 and first 0, all
  // four numbers are replaced.
  for (std::size_t at = 0; at < text.size();) {
    // The minimum turns npos into the length, so a number at the very end is taken whole.
    const std::size_t end = std::min(text.find_first_not_of("0123456789", at), text.size());
    if (end == at) {
      result += text[at++];
    } else {
      result += index++ % every == first ? std::to_string(value) : text.substr(at, end - at);
      at = end;
    }
  }
  return result;
}

class Collector {
 public:
  // The path is empty at the top and otherwise ends in a dot or is joined so by the caller:
  // "role." and "Hero" give "role.Hero".
  void object(NetObject& owner, const std::string& path) {
    for (const auto& [key, value] : owner) entry({owner, key, path + key}, value);
  }

  std::vector<Garbling> found;

 private:
  // Names a value by its owner and key instead of pointing at it, so a closure still finds the
  // right slot after an earlier step has replaced the value.
  struct Place {
    NetObject& owner;
    std::string key;
    std::string path;
  };

  // The value is made at each apply, so the oversized ones cost nothing while they are merely
  // listed.
  void replace(const Place& place, std::string_view how, std::function<NetValue()> make) {
    found.push_back({fmt::format("{}: {}", place.path, how), [place, make] { place.owner.put(place.key, make()); }});
  }

  void replace(const Place& place, std::string_view how, NetValue value) {
    replace(place, how, std::function<NetValue()>([value] { return value; }));
  }

  void entry(const Place& place, const NetValue& value) {
    // What lies inside comes first, so that doing several in order never reaches into an object that has gone.
    std::visit([&](const auto& typed) { spoil(place, typed); }, value.variant());
    replace(place, "swapped", value.as<int>() ? NetValue("7") : NetValue(7));
    found.push_back({place.path + ": removed", [place] { place.owner.remove(place.key); }});
  }

  void spoil(const Place&, std::monostate) {}
  void spoil(const Place& place, bool flag) { replace(place, "flipped", NetValue(!flag)); }

  void spoil(const Place& place, int) {
    for (const auto& [name, value] : kLimits) replace(place, name, NetValue(value));
  }

  void spoil(const Place& place, std::int64_t) {
    replace(place, "largest", NetValue(std::int64_t{INT64_MAX}));
    replace(place, "smallest", NetValue(std::int64_t{INT64_MIN}));
  }

  void spoil(const Place& place, const std::string& text) {
    replace(place, "emptied", NetValue(""));
    replace(place, "oversized", [text]() -> NetValue { return repeated(text.empty() ? "1," : text + ","); });
    replace(place, "junk", NetValue("%s%n%d{}{9}#|,,-;\xff\xe5\n99999999999999999999"));
    // Without a digit, withNumbers() would give the text back unchanged, and the garblings below
    // would spoil nothing.
    if (text.find_first_of("0123456789") == text.npos) return;
    for (const auto& [name, value] : kLimits) {
      replace(place, name, NetValue(withNumbers(text, value, 1, 0)));
      // Replaces every second number, starting with the second, which in "10000,5,10001,7" means 5
      // and 7.
      replace(place, fmt::format("counts {}", name), NetValue(withNumbers(text, value, 2, 1)));
    }
  }

  void spoil(const Place& place, const IntArray& numbers) {
    for (const auto& [name, value] : kLimits) {
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        found.push_back({fmt::format("{}[{}]: {}", place.path, i, name), [place, i, value] {
                           // The array is read again at apply time, so that steps for several
                           // indices add up within one sweep. The index is checked against the
                           // length it has by then.
                           IntArray changed = place.owner.getIntArray(place.key);
                           if (i < changed.size()) changed[i] = value;
                           place.owner.put(place.key, changed);
                         }});
      }
    }
    replace(place, "emptied", NetValue(IntArray{}));
    replace(place, "oversized", NetValue(IntArray(kLongList, 1)));
  }

  void spoil(const Place& place, const StringArray& texts) {
    replace(place, "emptied", NetValue(StringArray{}));
    replace(place, "oversized", NetValue(StringArray(kLongList, texts.empty() ? "1" : texts.front())));
  }

  void spoil(const Place& place, const NetObjectPtr& inner) {
    object(*inner, place.path + ".");
    replace(place, "emptied", NetValue(makeObject()));
  }

  void spoil(const Place& place, const NetArrayPtr& list) {
    if (!list->empty()) object(*list->at(0), place.path + "[0].");
    // A list of one has the same object first and last, which would otherwise be listed twice.
    if (list->size() > 1) object(*list->at(list->size() - 1), place.path + "[last].");
    replace(place, "emptied", NetValue(makeArray()));
    replace(place, "oversized", [list]() -> NetValue {
      const NetArrayPtr longer = makeArray();
      const NetObjectPtr element = list->empty() ? makeObject() : list->at(0);
      // Large elements are repeated less often: one of 1000 characters gives 100'000 / 1000 = 100
      // copies, one of 50 gives 2000, cut to 300, and one above 100'000 gives 0, raised to 1.
      const auto fitting = static_cast<int>(kOversize * 5 / element->dump().size());
      for (int i = 0; i < std::clamp(fitting, 1, kLongList); ++i) longer->add(element);
      return longer;
    });
  }
};

// Paths begin at the top level, so "code: removed" is spared while "role.code: removed" is not.
bool routesTheReply(const Garbling& garbling) {
  return garbling.what.starts_with("code:") || garbling.what.starts_with("p:");
}

}  // namespace

std::vector<Garbling> singleGarblings(NetObject& reply) {
  Collector collector;
  collector.object(reply, "");
  return std::move(collector.found);
}

std::vector<Garbling> wholesaleGarblings(NetObject& reply, Chance& chance) {
  struct Sweep {
    std::string_view ending;
    int oneIn;
  };
  // Endings also catch the "counts" variants, as "-1" does "counts -1". The colon in ": 0" keeps
  // "1000" out, and the empty ending matches every entry, of which one in thirty is taken.
  constexpr Sweep kSweeps[] = {{"largest", 1}, {"largest", 3}, {"smallest", 1},  {"smallest", 3}, {"-1", 2},
                               {": 0", 2},     {"1000", 2},    {"removed", 1},   {"removed", 5},  {"swapped", 5},
                               {"emptied", 3}, {"junk", 1},    {"oversized", 4}, {"", 30}};
  const std::vector<Garbling> singles = singleGarblings(reply);
  std::vector<Garbling> sweeps;
  for (const auto& [ending, oneIn] : kSweeps) {
    std::vector<Garbling> steps;
    for (const Garbling& single : singles) {
      if (single.what.ends_with(ending) && !routesTheReply(single) && chance.oneIn(oneIn)) steps.push_back(single);
    }
    // A sweep that drew no step is left out, so the result can be empty and callers must check
    // before they pick.
    if (steps.empty()) continue;
    sweeps.push_back({fmt::format("one value in {}: {}", oneIn, ending), [steps] {
                        for (const Garbling& step : steps) step.apply();
                      }});
  }
  return sweeps;
}

}  // namespace velk
