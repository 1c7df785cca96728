// The moment of impact: the flash, the flinch or the dodge, the number, the bar and the buffs that the blow brings.
#pragma once

#include "battle/rules/ActionScript.h"

namespace velk {

class FightScreen;

inline constexpr int kNoSkill = -1;

struct Blow {
  int attacker;
  int skill;
  ActionEffect effect;
  // A quiet blow only shows a change of health. Its number keeps to one place, and it touches no buff.
  bool quiet = false;
  // A rock lands when its own effect says, before the blow that shows the ice on one screen and after it on another:
  // so its blow breaks none. (Every other blow that shows a buff first breaks the ice that already shows.)
  bool breaksIce = true;
};

void PlayActionHited(FightScreen& screen, const Blow& blow);

// The number that jumps from a unit, or the word "Miss".
void PlayActionNumber(FightScreen& screen, const ActionEffect& effect, bool quietly);

}  // namespace velk
