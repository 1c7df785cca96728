// Units and fight descriptions as the server would send them, from the few numbers that a test cares about.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "core/model/Codes.h"
#include "platform/link/NetObject.h"

namespace velk {

inline constexpr std::array<int, 30> kPlayableRoles{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                    15, 16, 17, 18, 19, 21, 22, 30, 31, 32, 33, 34, 35, 36, 37};

// The item that applies a buff kind.
constexpr int bookOf(int kind) { return 18000 + kind - 1; }

struct Fighter {
  int slot = 0;
  int role = 0;
  int element = ELEM_WOOD;
  int star = 0;
  int health = 1000;
  int attack = 100;
  int defence = 100;
  int hit = 1000;
  int dodge = 0;
  int crit = 0;
  int critResist = 0;
  int sp = 0;
  int spGain = 25;
  int skill1Level = 0;
  int skill2Level = 0;
  int talentLevel = -1;    // locked when negative
  std::vector<int> books;  // their buff kinds
};

using Wave = std::vector<Fighter>;

// A unit of the role with every number drawn from `dice`, and a few books, of which several copies make a rare effect
// common.
Fighter randomFighter(std::mt19937& dice, int slot, int role);

NetObjectPtr entryOf(const Fighter& fighter);
NetObjectPtr fightOf(const std::vector<Wave>& heroes, const std::vector<Wave>& enemies);
// Both sides in one wave each, told apart by their slots.
NetObjectPtr fightOf(const Wave& fighters);

}  // namespace velk
