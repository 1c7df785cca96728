// The boxes that jump out of a fallen enemy.
#pragma once

namespace velk {

class FightScreen;

// Its items if it has any, else its heroes.
void throwDropBoxes(FightScreen& screen, int slot);

}  // namespace velk
