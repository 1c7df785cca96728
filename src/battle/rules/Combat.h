// Resolves one action completely, at the moment it is chosen.
#pragma once

#include "battle/rules/Battlefield.h"

namespace velk::Combat {

// Every skill picks its own targets. An id that is no action gives a script without effects.
ActionScript CalCastSkill(Battlefield& field, int attacker, int skill, int level);

}  // namespace velk::Combat
