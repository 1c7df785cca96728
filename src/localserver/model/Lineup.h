// Changes to the lineup, and the heroes that can be borrowed for it. A change that is not allowed gives false.
#pragma once

#include "localserver/Game.h"

namespace velk::server {

// A hero from outside the lineup takes an open place; whoever stood there steps out.
[[nodiscard]] bool putHero(Account& account, int place, int heroId);
// Swaps what two open places hold, the lent hero included.
[[nodiscard]] bool swapPlaces(Account& account, int from, int to);
// The leader of one of `friendList`'s players takes a place, open or not, that no hero of the lineup holds.
[[nodiscard]] bool borrowHero(Game& game, Account& account, int place, int heroId);

// NpcEntries of the heroes outside the lineup.
NetArrayPtr reserveList(const Account& account);
// [{"Name", "Lv", "LeadHero"}, ...]
NetArrayPtr friendList(Game& game, const Account& account);

}  // namespace velk::server
