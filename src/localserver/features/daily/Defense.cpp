// The rivals' raids on the player, the log that tells of them, revenge, and the ranking by raids.
#include <algorithm>

#include "localserver/Commands.h"
#include "localserver/features/board/Board.h"
#include "localserver/features/daily/News.h"
#include "localserver/model/Rivals.h"
#include "localserver/model/RoleRecord.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

enum Wish { kList, kRevenge };

constexpr int kMinutesToFirstRaid = 10;
constexpr int kFewestMinutesBetweenRaids = 40;
constexpr int kMostMinutesBetweenRaids = 180;
constexpr std::size_t kRaidersToChooseFrom = 3;
constexpr int kRanksShown = 50;

// From longest to shortest, since describe takes each unit out of what the one before left over.
// An age of 364 days is 12 months and 4 days.
constexpr std::pair<const char*, int> kSecondsPerUnit[] = {{"Year", 365 * 86400}, {"Month", 30 * 86400}, {"Day", 86400},
                                                           {"Hour", 3600},        {"Min", 60},           {"Sec", 1}};

// Holds the time, in milliseconds of the clock, from which the next computer-run raid may strike.
struct Threat {
  static constexpr char kKey[] = "threat";
  std::int64_t dueAt = 0;  // 0 until the first homecoming after the tutorial
  VELK_FIELDS(dueAt)

  void postpone(int minutes) { dueAt = Clock::nowMs() + std::int64_t{minutes} * 60'000; }
};

// Levels count, and so does every pad that the defender has filled.
int chanceToRob(const Account& raider, const Account& defender) {
  const auto filled = std::ranges::count_if(defender.stronghold.pads, [](int code) { return code != 0; });
  // Each level is worth 5 points and each filled pad takes 5 away. A raider of level 12 against
  // level 10 with 3 pads filled has 50 + 5 * (12 - 10 - 3) = 45. The limits leave either side at
  // least 10 in a hundred.
  return std::clamp(50 + 5 * (raider.level - defender.level - static_cast<int>(filled)), 10, 90);
}

// The raider may be null, and then the entry has an empty name and level 0.
NetObjectPtr describe(const RaidRecord& raid, const Account* raider) {
  const NetObjectPtr entry = makeObject({{"Result", int{raid.robbed}},
                                         {"EnemyId", raid.raider},
                                         {"EnemyName", raider ? raider->name : ""},
                                         {"EnemyLv", raider ? raider->level : 0}});
  // A clock that was set back would give a negative age, so it counts as no time at all.
  std::int64_t seconds = std::max<std::int64_t>(Clock::nowMs() - raid.at, 0) / 1000;
  // Every unit is sent, zeros included: 90061 seconds become 1 day, 1 hour, 1 minute and 1 second.
  for (const auto& [key, length] : kSecondsPerUnit) {
    entry->put(key, static_cast<int>(seconds / length));
    seconds %= length;
  }
  if (raid.robbed) {
    // The loot may lack either item, and at() would throw for one that is missing.
    const auto lost = [&](int item) { return raid.loot.contains(item) ? raid.loot.at(item) : 0; };
    entry->put("Item0Id", kCoins).put("Item0Num", lost(kCoins)).put("Item1Id", kPeach).put("Item1Num", lost(kPeach));
  }
  return entry;
}

Reply listRaids(Game& game, Account& me) {
  me.stronghold.unseenRaids = 0;
  const auto entry = [&](const RaidRecord& raid) { return describe(raid, game.account(raid.raider)); };
  return withRole(me, {{"List", makeArray(me.stronghold.raids, entry)}});
}

// Only a raider who is still in the log can be struck back at. startRaid makes the other checks
// and takes the health; its refusal goes back as it is. On success the board travels as a push and
// the reply itself is empty.
Reply takeRevenge(Game& game, Account& me, int enemyId) {
  const Account* enemy = game.account(enemyId);
  if (!enemy || std::ranges::count(me.stronghold.raids, enemyId, &RaidRecord::raider) == 0) return refuse();
  const Reply board = startRaid(game, me, *enemy);
  if (board->intOr("code") != RET_OK) return board;
  board->put("p", 0);
  game.push(me.id, "playerEnterSz", board);
  return makeObject();
}

}  // namespace

// One call brings one raid at most, however long the player was away, because the next wait counts
// from now and not from the missed time.
void sufferDueRaid(Game& game, Account& account) {
  if (account.tutorial.step != TeachStep::Done) return;
  Threat& threat = account.state<Threat>();
  // Falls through to the next test, which then returns: the first homecoming only starts the
  // clock.
  if (threat.dueAt == 0) threat.postpone(kMinutesToFirstRaid);
  if (Clock::nowMs() < threat.dueAt) return;
  Dice& dice = game.dice();
  // Set before a raider is looked for, so the wait starts anew even when there is none.
  threat.postpone(dice.between(kFewestMinutesBetweenRaids, kMostMinutesBetweenRaids));

  const std::vector<Account*> rivals = nearestOthers(game, account, Game::Circle::ComputerRun, kRaidersToChooseFrom);
  if (rivals.empty()) return;
  const Account& raider = *dice.pick(rivals);
  settleRaid(game, raider, account, dice.chance(chanceToRob(raider, account)));
}

Reply useDefenseLog(Request& request) {
  switch (request.number("p")) {
    case kList: return listRaids(request.game, request.me());
    case kRevenge: return takeRevenge(request.game, request.me(), request.number("p1"));
    default: return refuse();
  }
}

Reply listRaidRanks(Request& request) {
  Account& me = request.me();
  // One more than is shown, because the player himself may be among them and is taken out next.
  std::vector<Ranked> players = request.game.best(Game::Ranking::RaidScore, kRanksShown + 1);
  std::erase_if(players, [&](const Ranked& player) { return player.id == me.id; });
  // The player has a place whether he is past the tutorial or not.
  const int place = request.game.countAhead(Game::Ranking::RaidScore, me);
  // The number of players ahead is also his index: with 3 ahead he is put in at 3, the fourth row.
  // From 50 on he is left out of the list, but HeroPos still tells his place.
  if (place < kRanksShown) players.insert(players.begin() + place, Ranked{me.id, me.name, me.level, me.raidScore});
  // Putting him in can make the list one too long.
  players.resize(std::min(players.size(), std::size_t{kRanksShown}));
  const auto entry = [](const Ranked& player) {
    return makeObject({{"Name", player.name}, {"Lv", player.level}, {"MaxPkDot", std::int64_t{player.score}}});
  };
  return makeObject({{"HeroPos", place}, {"List", makeArray(players, entry)}});
}

}  // namespace velk::server
