/*
 * Adds the table's computer-run players to the game as accounts, picks opponents near an account's
 * level, and books the outcome of a raid. createRivals marks its accounts as computerRun, and
 * plunder reads that flag to leave their stocks whole. settleRaid takes the loot from the
 * defender, logs it and pushes the alert, but credits the raider with nothing itself.
 */
#include "localserver/model/Rivals.h"

#include <ctime>

#include "localserver/Codes.h"
#include "localserver/save/Tables.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

constexpr std::size_t kRaidsKept = 10;

struct Rival {
  std::string name;
  int level = 1;
  int star = 0;
  IntArray heroes;
  int bestFightExp = 0;
  int raidScore = 0;
  Stronghold stronghold;
  VELK_FIELDS(name, level, star, heroes, bestFightExp, raidScore, stronghold)
};

struct RivalTable {
  static constexpr char kFile[] = "server/rivals.json";
  int lootPercent = 0;
  std::vector<Rival> rivals;
  VELK_FIELDS(lootPercent, rivals)
};

// Longer than any login that the server accepts, so nobody can log in as a rival.
std::string loginOf(const Rival& rival) { return rival.name + std::string(256, '.'); }

// Local time, such as "18:05". Its five characters and the closing null fit the buffer of eight.
std::string timeOfDay() {
  const std::time_t now = Clock::nowMs() / 1000;
  std::tm parts{};
  localtime_r(&now, &parts);
  std::array<char, 8> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%H:%M", &parts)};
}

// Takes lootPercent of each altar stock, rounded down: at 15 per cent, a stock of 50 yields 7 and
// keeps 43. The product is formed in 64 bits because a large stock times the percentage could
// overflow an int.
Items plunder(Account& defender) {
  Stronghold& stronghold = defender.stronghold;
  const auto share = [&](int& stock) {
    const int taken = static_cast<int>(std::int64_t{stock} * table<RivalTable>().lootPercent / 100);
    // The computer's altars never run dry.
    if (!defender.computerRun) stock -= taken;
    return taken;
  };
  Items loot = {{kCoins, share(stronghold.altarCoins)}, {kPeach, share(stronghold.altarPeaches)}};
  // A stock too small to yield one unit gets no entry, so even a victory can bring empty loot.
  std::erase_if(loot, [](const auto& item) { return item.second == 0; });
  return loot;
}

}  // namespace

void createRivals(Game& game) {
  for (const Rival& rival : table<RivalTable>().rivals) {
    // An existing rival is skipped whole, so a changed table row does not reach its saved account.
    if (game.accountOf(loginOf(rival))) continue;
    Account& account = game.addAccount(loginOf(rival));
    account.name = rival.name;
    account.computerRun = true;
    account.level = rival.level;
    account.tutorial = Tutorial::finished();
    account.bestFightExp = rival.bestFightExp;
    account.raidScore = rival.raidScore;
    account.stronghold = rival.stronghold;
    for (int npc : rival.heroes) account.enlist(trainedHero(npc, rival.level, rival.star));
  }
}

std::vector<Account*> nearestOthers(Game& game, const Account& account, Game::Circle circle, std::size_t count,
                                    const std::function<bool(const Account&)>& accept) {
  std::vector<Account*> others;
  // The visitor adds an account before it compares the size, so a count of 0 could otherwise
  // return one.
  if (count == 0) return others;
  game.visitByLevel(circle, account.level, [&](Account& other) {
    if (other.id != account.id && (!accept || accept(other))) others.push_back(&other);
    return others.size() < count;
  });
  return others;
}

Items settleRaid(Game& game, const Account& raider, Account& defender, bool raiderWon) {
  const Items loot = raiderWon ? plunder(defender) : Items();
  Stronghold& stronghold = defender.stronghold;
  stronghold.raids.insert(stronghold.raids.begin(), {raider.id, Clock::nowMs(), raiderWon, loot});
  if (stronghold.raids.size() > kRaidsKept) stronghold.raids.pop_back();
  // Capped at the log's length: with ten raids kept and all ten unseen, an eleventh still leaves
  // 10.
  stronghold.unseenRaids = std::min(stronghold.unseenRaids + 1, static_cast<int>(stronghold.raids.size()));
  game.push(defender.id, "SysSzAlert",
            makeObject({{"Alert", stronghold.unseenRaids},
                        {"Result", int{raiderWon}},
                        {"Date", timeOfDay()},
                        {"Enemy", raider.name}}));
  return loot;
}

}  // namespace velk::server
