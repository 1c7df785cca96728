// What an action did, written down by the rules for the playback to show.
#pragma once

#include <vector>

#include "battle/rules/Slots.h"
#include "core/model/Codes.h"

namespace velk {

struct ActionEffect {
  int target = kNoSlot;
  int attribute = NPC_ATT_HP;
  int change = 0;
  bool crit = false;
  bool hit = true;

  bool operator==(const ActionEffect&) const = default;
};

struct ActionScript {
  int attacker = kNoSlot;
  int skill = -1;
  std::vector<ActionEffect> effects;
};

}  // namespace velk
