// A layout's widgets once styles and repeats are expanded, and the steps that lead there and on to the packed text.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "packer/Result.h"
#include "packer/art/Values.h"
#include "platform/base/Json.h"

namespace velk::packer {

using Keys = std::map<std::string, Json>;

struct LayoutNode {
  std::string kind;
  Keys keys;
  std::vector<LayoutNode> kids;
};

// What a layout can refer to by name.
struct Vocabulary {
  Keys styles;
  Keys motions;
  Values colors;
  std::set<std::string> pictures;

  // Takes a file's styles, motions and colours over any of the same names.
  void learn(const Json& file);
};

bool isWidgetKind(const std::string& word);

Result<LayoutNode> expandLayout(const Json& root, const Vocabulary& vocabulary);

// Checks every key, and spells out pictures, colours, lengths and motions.
Result<std::string> writeLayout(const LayoutNode& root, const Vocabulary& vocabulary);

}  // namespace velk::packer
