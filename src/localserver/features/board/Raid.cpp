// Raids on other players' strongholds.
#include "localserver/Commands.h"
#include "localserver/features/board/Board.h"
#include "localserver/model/Rivals.h"
#include "localserver/model/RoleRecord.h"

namespace velk::server {
namespace {

constexpr std::size_t kRivalsToChooseFrom = 3;
constexpr int kBaseScore = 10;
// No level is lower, so the nearest to it are the weakest.
constexpr int kLowestLevel = 0;

// One of the nearest in level and never the same twice running; the weakest for the tutorial's raid.
const Account* chooseRival(Game& game, const Account& raider) {
  const auto isNew = [&](const Account& rival) { return rival.id != raider.state<Run>().rival; };
  if (!raider.tutorial.raid) {
    const Account* weakest = nullptr;
    game.visitByLevel(Game::Circle::Peers, kLowestLevel, [&](const Account& rival) {
      if (rival.id != raider.id && isNew(rival)) weakest = &rival;
      return !weakest;
    });
    return weakest;
  }
  const std::vector<Account*> rivals = nearestOthers(game, raider, Game::Circle::Peers, kRivalsToChooseFrom, isNew);
  return rivals.empty() ? nullptr : game.dice().pick(rivals);
}

}  // namespace

Reply enterRaid(Request& request) {
  const int p = request.number("p");
  const Account* rival = chooseRival(request.game, request.me());
  return rival && (p == 0 || p == 1) ? startRaid(request.game, request.me(), *rival) : refuse();
}

// The last point of health is enough to set out.
Reply startRaid(Game& game, Account& raider, const Account& defender) {
  if (defender.id == raider.id || raider.tutorial.step <= TeachStep::Dungeon) return refuse();
  if (!raider.spendHealth(std::clamp(raider.health, 1, kHealthCost))) return refuse(RET_NO_HEALTH);

  raider.state<Run>() = {
      .cells = cellsOf(defender.stronghold), .stage = raider.progress.lastStage, .rival = defender.id};
  return boardRecord(game, raider);
}

void endRaid(Game& game, Account& raider, bool won) {
  Run& run = raider.state<Run>();
  raider.note(Deed::Raid);
  raider.tutorial.learn(&Tutorial::raid);
  Account* defender = game.account(run.rival);
  if (!defender) return;

  run.reward = settleRaid(game, raider, *defender, won);
  if (!won) return;
  run.score = kBaseScore + defender->level;
  raider.give(run.reward);
  raider.raidScore += run.score;
  ++raider.allies;
}

}  // namespace velk::server
