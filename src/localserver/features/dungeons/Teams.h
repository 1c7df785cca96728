// Team dungeons, and the teams of up to three players that gather for them.
#pragma once

#include "localserver/Request.h"
#include "localserver/model/Fights.h"

namespace velk::server {

constexpr int kTeamHealthCost = 20;
constexpr int kFreeSeat = -1;

struct TeamDungeon {
  int level = 1;  // of the computer-run players who come along
  int scene = 0;
  std::vector<Band> waves;
  int exp = 0;
  std::vector<Drop> drops;
  VELK_FIELDS(level, scene, waves, exp, drops)
};

// Null when there is none.
const TeamDungeon* findTeamDungeon(int index);

constexpr int kTeamSeats = 3;

// When the leader goes, the team breaks up. He need not have the first seat.
struct Team {
  int id = 0;
  int dungeon = 0;
  int leaderId = 0;
  std::array<int, kTeamSeats> seats{kFreeSeat, kFreeSeat, kFreeSeat};
  VELK_FIELDS(id, dungeon, leaderId, seats)

  int leader() const { return leaderId; }
  bool has(int accountId) const { return std::ranges::count(seats, accountId) > 0; }
  // In the order of their seats.
  std::vector<Account*> members(Game& game) const;
};

// The pointer is good until a team is made or broken up. Null for a player who is in none.
Team* teamOf(Game& game, int accountId);
void breakUp(Game& game, int teamId);

// Charges the members and sends each of them the same fight. That is the end of the team.
void startTeamFight(Game& game, Team team);

}  // namespace velk::server
