// Ways to spoil a reply: keys removed, kinds swapped, numbers at their limits, lists emptied and texts oversized.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/link/NetObject.h"
#include "scenario/faults/Chance.h"

namespace velk {

struct Garbling {
  // The keys from the outside in, and what is done there: "role.TeamArr[0].Hero.Att[3]: largest".
  std::string what;
  std::function<void()> apply;
};

// Each spoils one value of `reply`, however deep. Of a list of objects, only the first and the last are looked into.
std::vector<Garbling> singleGarblings(NetObject& reply);

// Each does one thing to many values at once. They spare "code" and "p", or the reply would not reach its handler.
std::vector<Garbling> wholesaleGarblings(NetObject& reply, Chance& chance);

}  // namespace velk
