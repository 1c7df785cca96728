/*
 * Puts the JSON tables of two folders into the plan, with chosen text cells broken into lines. For
 * each table the rules whose glob matches its path are gathered by key, and the rows are then
 * written out again with those cells wrapped. A table that no rule matches, or that is not an
 * array, is dumped unwrapped. One cell that breaks its rule fails its whole table, but the other
 * tables go on.
 */
#include <fnmatch.h>

#include <algorithm>
#include <limits>

#include "packer/Steps.h"
#include "packer/tables/Wrap.h"
#include "platform/base/Json.h"

namespace velk::packer {
namespace {

constexpr const char* kRulesFile = "wrap.json";

// The rules that name a table, by the key that they wrap. The first rule for a key holds.
std::map<std::string, Json> rulesFor(const std::string& source, const Json& rules) {
  std::map<std::string, Json> byKey;
  for (const Json& rule : rules.items()) {
    if (fnmatch(rule["tables"].asString().c_str(), source.c_str(), 0) == 0) byKey.emplace(rule["key"].asString(), rule);
  }
  return byKey;
}

Result<std::string> wrapCell(const Json& row, const std::string& key, const Json& rule) {
  const Json size = rule["fontSize"];
  // A string names another column of the same row that holds the size, so each row can have its
  // own.
  const int fontSize = size.isString() ? row[size.asString()].asInt() : size.asInt();
  if (fontSize <= 0 || rule["width"].asInt() <= 0) return failure("no font size or width to wrap \"{}\" by", key);
  const std::string text = wrap(row[key].asString(), fontSize, rule["width"].asInt());
  const int room = rule["lines"].asInt(std::numeric_limits<int>::max());
  // Breaks already in the text count as well. With room for 3 lines, 2 breaks pass and a third
  // fails.
  if (std::ranges::count(text, '\n') >= room) return failure("{} is longer than {} lines", Json::quote(text), room);
  return Json::quote(text);
}

Result<std::string> wrapTable(const Json& table, const std::map<std::string, Json>& rules) {
  std::string rows;
  for (int index = 0; index < table.size(); ++index) {
    std::string cells;
    for (const auto& [key, value] : table[index].members()) {
      const bool wraps = value.isString() && rules.contains(key);
      const Result<std::string> cell = wraps ? wrapCell(table[index], key, rules.at(key)) : value.dump();
      if (!cell) return failure("row {}: {}", index, cell.error().what);
      cells += fmt::format("{}{}:{}", cells.empty() ? "" : ",", Json::quote(key), *cell);
    }
    rows += fmt::format("{}{{{}}}", rows.empty() ? "" : ",\n", cells);
  }
  return "[" + rows + "]";
}

}  // namespace

void planTables(Plan& plan) {
  const Json allRules = plan.exists(kRulesFile) ? plan.readJson(kRulesFile) : Json();
  for (const char* folder : {"excel", "server"}) {
    for (const std::string& source : plan.sources(folder, ".json")) {
      const Json table = plan.readJson(source);
      const auto rules = rulesFor(source, allRules);
      const Result<std::string> text = rules.empty() || !table.isArray() ? table.dump() : wrapTable(table, rules);
      if (text) {
        plan.add(source, source, *text);
      } else {
        plan.fail(source, text.error().what);
      }
    }
  }
}

}  // namespace velk::packer
