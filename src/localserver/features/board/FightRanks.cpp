// The rank list of the result screen.
#include "localserver/Commands.h"
#include "localserver/features/board/Board.h"

namespace velk::server {
namespace {

constexpr std::size_t kRanksListed = 20;

std::vector<Account*> ranking(Game& game) {
  std::vector<Account*> accounts = game.accounts();
  std::ranges::stable_sort(accounts, std::greater(), &Account::bestFightExp);
  return accounts;
}

}  // namespace

int fightRankOf(Game& game, const Account& account) {
  const std::vector<Account*> accounts = ranking(game);
  return 1 + static_cast<int>(std::ranges::find(accounts, &account) - accounts.begin());
}

Reply listFightRanks(Request& request) {
  IntArray ids, levels, gains;
  StringArray names;
  for (const Account* account : ranking(request.game)) {
    if (account->bestFightExp == 0 || ids.size() == kRanksListed) break;
    ids.push_back(account->id);
    names.push_back(account->name);
    levels.push_back(account->level);
    gains.push_back(account->bestFightExp);
  }
  return makeObject({{"Id", ids}, {"Name", names}, {"Lv", levels}, {"AddTeamExp", gains}});
}

}  // namespace velk::server
