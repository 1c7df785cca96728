// Plays whatever fight is on the screen, by touches.
#pragma once

#include "battle/rules/Turns.h"
#include "battle/view/VantoGUIFight.h"
#include "support/player/Player.h"

namespace velk {

// Empty when the running scene has no fight.
Handle<VantoGUIFight> fightOnScreen();

// A tap on the hero's card, or a swipe off its top or its bottom.
void command(Player& player, int slot, Command command);

// Waits for a fight and plays it, the tutorial's too, with each hero's best skill whenever it is ready. Gives the
// result as soon as there is one.
int playFight(Player& player, Where where = {});

// Taps through the level-up panels and the result screen, and waits until the fight is gone.
void leaveFight(Player& player, Where where = {});

}  // namespace velk
