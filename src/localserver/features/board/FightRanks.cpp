// The rank list of the result screen.
#include "localserver/Commands.h"
#include "localserver/features/board/Board.h"

namespace velk::server {
namespace {

constexpr int kRanksListed = 20;

}  // namespace

// The count of those ahead plus one: with two players ahead, the account is third.
int fightRankOf(Game& game, const Account& account) { return 1 + game.countAhead(Game::Ranking::FightExp, account); }

Reply listFightRanks(Request& request) {
  // The lists run in parallel, so every account has to add to each of them: one position in all
  // four describes the same player.
  IntArray ids, levels, gains;
  StringArray names;
  for (const Ranked& account : request.game.best(Game::Ranking::FightExp, kRanksListed)) {
    ids.push_back(account.id);
    names.push_back(account.name);
    levels.push_back(account.level);
    gains.push_back(account.score);
  }
  return makeObject({{"Id", ids}, {"Name", names}, {"Lv", levels}, {"AddTeamExp", gains}});
}

}  // namespace velk::server
