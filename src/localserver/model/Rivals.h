// The computer-run players, and what a raid leaves behind in a stronghold.
#pragma once

#include "localserver/Game.h"

namespace velk::server {

// Adds those of the table that the save does not have yet.
void createRivals(Game& game);

// Up to `count` others of the circle that `accept` takes, the nearest in level first and the oldest of equals first.
std::vector<Account*> nearestOthers(Game& game, const Account& account, Game::Circle circle, std::size_t count,
                                    const std::function<bool(const Account&)>& accept = {});

// Writes the defender's log and alerts him. After a victory a share of his altar's stocks is gone: the loot, which is
// returned for the caller to hand over.
Items settleRaid(Game& game, const Account& raider, Account& defender, bool raiderWon);

}  // namespace velk::server
