// What the moves on a board share with its two kinds, and the way into a raid for a revenge.
#pragma once

#include "localserver/features/board/Run.h"

namespace velk::server {

// For entering a board, and for going on from each guarded cell.
constexpr int kHealthCost = 5;

// The "playerEnterSz" reply, or a refusal.
Reply startRaid(Game& game, Account& raider, const Account& defender);

// The last fight is over: each grants what is due and notes it in the run for the end screen.
void clearDungeon(Game& game, Account& account);
void endRaid(Game& game, Account& raider, bool won);

// Applies the event of the cell that the party stands on, when it is no fight.
void applyCellEvent(Game& game, Account& account);

// The player's place, from 1, by the most experience won in one fight.
int fightRankOf(Game& game, const Account& account);

}  // namespace velk::server
