// Plays a board by touches, for tests of the board and for those that only need to get across one.
#pragma once

#include "board/VantoGUIFbMap.h"
#include "support/player/Player.h"

namespace velk {

// Short cuts from the hub, past its panels and hints. They return as soon as the board is the current screen.
void enterDungeon(Player& player, int index);
void enterRaid(Player& player);

// Does whatever the board asks for (reads dialogs, opens bags, fights, confirms notices) until the die can be thrown,
// the end screen shows or the board is gone.
void finishTurn(Player& player);

// Returns once the die has come down. A raid is attacked first.
void throwDie(Player& player);

// One throw and all that follows from it.
void playTurn(Player& player);

// From wherever the party stands to the end screen, or to the hub after a lost fight. True for the end screen.
bool playBoard(Player& player);

// From the end screen to the hub.
void leaveEndScreen(Player& player);

// A new account in the room: the tutorial fight, a random name, the first dungeon's first fight, and out to the hub.
void playNewPlayerRoad(Player& player);

}  // namespace velk
