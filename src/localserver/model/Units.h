// Heroes and monsters as they stand in a fight, and as the client is told of them.
#pragma once

#include "localserver/model/Account.h"

namespace velk::server {

struct Unit {
  Hero hero;
  int place = -1;  // 0 to 2 in front, 3 to 5 behind; -1 outside any party
  Stats stats = statsOf(hero);
  int sp = 0;
  int spGain = 0;  // 0 means the species'
};

using Party = std::vector<Unit>;

// Monsters as a table gives them. The first one leads.
struct Band {
  IntArray npcs;
  int level = 1;
  int star = 0;
  // Attack and health in per cent of a hero's of that level, and the leader's health again in per cent of that.
  int power = 100;
  int leaderHealth = 100;
  VELK_FIELDS(npcs, level, star, power, leaderHealth)
};

// In the order of their places, without a lent hero.
Party partyOf(const Account& account);
Party partyOf(const Band& band);

// An NpcEntry.
NetObjectPtr npcEntry(const Unit& unit);
NetObjectPtr npcEntry(const Account& owner, const Hero& hero);
NetArrayPtr npcEntries(const Party& party);
// "id,id,id"
std::string heroIdList(const Party& party);
// Every hero that the account owns.
NetArrayPtr heroList(const Account& account);

}  // namespace velk::server
