// A team's fight. Every member's client plays it by itself, automatically and from one list of random numbers.
#include <algorithm>
#include <utility>

#include "localserver/Commands.h"
#include "localserver/features/dungeons/Teams.h"

namespace velk::server {
namespace {

enum FightOperation : int { kStart = 0, kReport = 1 };

// A prime, so that the list does not fall into step with the rounds when it wraps.
constexpr int kRandomCount = 997;
constexpr int kRandomRange = 1'000'000;

// What a victory in the fight under way will bring.
struct TeamStake {
  static constexpr char kKey[] = "teamFight";
  bool underWay = false;
  Items drops;
  int exp = 0;
  VELK_FIELDS(underWay, drops, exp)
};

// The members' parties take the field one after the other, the leader's first.
NetObjectPtr openFight(Game& game, const Team& team) {
  const TeamDungeon& dungeon = *findTeamDungeon(team.dungeon);
  Fight fight{
      .enemies = wavesOf(dungeon.waves), .drops = rollDrops(dungeon.drops, game.dice()), .scene = dungeon.scene};
  std::vector<Account*> members = team.members(game);
  // Not the ranges form, which Clang 14 cannot build with this standard library.
  std::stable_partition(members.begin(), members.end(),
                        [&](const Account* member) { return member->id == team.leader(); });
  for (Account* member : members) {
    fight.heroes.push_back(partyOf(*member));
    if (!member->computerRun && member->spendHealth(std::min(member->health, kTeamHealthCost))) {
      member->state<TeamStake>() = {true, fight.drops, dungeon.exp};
    }
  }
  IntArray numbers(kRandomCount);
  for (int& number : numbers) number = game.dice().below(kRandomRange);
  return makeObject({{"p", kStart}, {"DATA_FIGHT", fightData(fight)}, {"Rand", numbers}, {"ForceAuto", 1}});
}

Reply start(Game& game, const Account& me) {
  const Team* team = teamOf(game, me.id);
  if (!team || team->leader() != me.id || team->members(game).size() < 2) return refuse();
  if (me.health < kTeamHealthCost) return refuse(RET_NO_HEALTH);
  startTeamFight(game, *team);
  return nullptr;
}

Reply settle(Account& me, bool won) {
  const TeamStake stake = std::exchange(me.state<TeamStake>(), {});
  if (!stake.underWay) return refuse();
  me.note(Deed::TeamFight);
  if (won) {
    me.give(stake.drops);
    me.gainExp(stake.exp);
    me.note(Deed::FightWon);
  }
  return makeObject();
}

}  // namespace

void startTeamFight(Game& game, Team team) {
  breakUp(game, team.id);
  const NetObjectPtr fight = openFight(game, team);
  for (const Account* member : team.members(game)) game.push(member->id, "TeamFb", fight);
}

Reply fightInTeam(Request& request) {
  switch (request.number("p")) {
    case kStart: return start(request.game, request.me());
    case kReport: return settle(request.me(), request.number("p1") == 1);
    default: return refuse();
  }
}

}  // namespace velk::server
