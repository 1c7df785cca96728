// What a player does in the hub between two dungeons. Each starts and ends with no panel open.
#pragma once

#include "support/player/Player.h"

namespace velk {

// Waits for the hub and waves the fox's hint away.
void settleInHub(Player& player);
void closePanel(Player& player, const char* closeButton);

// The trees' fruit, the day's sign-in, letters and finished missions; then joins the pieces in the bag.
void collectGifts(Player& player);

// Summons when the ingots allow it, and puts the best heroes into the lineup.
void gatherHeroes(Player& player);

// Levels, points, stars, skills and books for each hero of the party, as far as the bag goes.
void cultivateParty(Player& player);

}  // namespace velk
