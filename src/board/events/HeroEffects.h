// The marks that a blessing or a curse leaves on a hero.
#pragma once

namespace velk {

class Armature;
class GameTables;

// The hero stands on a map, where the effect's sign floats up above it.
void SetBuffAnimation(Armature& hero, int code, const GameTables& tables);

}  // namespace velk
