// The computer-run players, and what a raid leaves behind in a stronghold.
#pragma once

#include "localserver/Game.h"

namespace velk::server {

// Adds those of the table that the save does not have yet.
void createRivals(Game& game);

// The other players who have finished the tutorial, nearest in level first.
std::vector<Account*> peersOf(Game& game, const Account& account);

// Writes the defender's log and alerts him. After a victory a share of his altar's stocks is gone: the loot, which is
// returned for the caller to hand over.
Items settleRaid(Game& game, const Account& raider, Account& defender, bool raiderWon);

}  // namespace velk::server
