// What a unit does with its turn, by itself or at the player's command, and the special points that skills cost.
#pragma once

#include <optional>

#include "battle/rules/Battlefield.h"

namespace velk {

inline constexpr int kFullSp = 100;
inline constexpr int kStarsForSkill2 = 3;

enum class Command { Attack, Skill1, Skill2 };

namespace Turns {

// Each gives the resolved action, or nothing when a buff takes the turn away.
std::optional<ActionScript> CalDoAttack(Battlefield& field, int slot);
std::optional<ActionScript> CalDoSpeAction(Battlefield& field, int slot, int skill, int level);
std::optional<ActionScript> obey(Battlefield& field, int slot, Command command);

// The turn of an enemy, or of a hero in automatic play.
struct AutomaticTurn {
  std::optional<ActionScript> action;
  bool spendsSp = false;
};
AutomaticTurn CalDoSkill(Battlefield& field, int slot);

// Whether the hero has the special points and the stars for the command.
bool canObey(Battlefield& field, int slot, Command command);

void AddSp(Battlefield& field, int slot);
void spendSp(Battlefield& field, int slot);

}  // namespace Turns
}  // namespace velk
