// The moves on a board: walking, finishing a cell, reporting a fight and leaving.
#include <fmt/core.h>

#include "localserver/Commands.h"
#include "localserver/features/board/Board.h"

namespace velk::server {
namespace {

// The request's "EnterFb".
enum Move : int { kWalk = 0, kGoOn = 2, kStop = 3 };
// Its "Type", which the reply repeats.
constexpr int kAfterFight = 1;

// Shared by events and fights. It lets `walk` go on, which refuses while the cell is not done, and
// throws the die for that next walk.
void finishCell(Game& game, Run& run) {
  run.eventDone = true;
  // Not earlier: the client still shows the old face when the answer to its walk arrives.
  run.die = game.dice().between(1, kDieFaces);
}

void arrive(Game& game, Account& me, int steps) {
  Run& run = me.state<Run>();
  run.cell += steps;
  run.eventDone = false;
  // Drawn on arrival and kept in the run, where `applyCellEvent` finds it later. An empty party
  // has nobody to pick from, so the old target stays.
  if (const Party party = partyOnBoard(me); !party.empty()) run.target = game.dice().pick(party).place;

  const Stage* stage = run.isRaid() ? nullptr : findStage(run.stage);
  // Rolled on arrival but given by `winFight` after a victory. Any other cell clears them, so that
  // no drops of an earlier fight are left over.
  run.drops = stage && isFight(run.event()) ? rollDrops(stage->drops, game.dice()) : Items();
  // Progress counts on the furthest stage alone, and the maximum keeps a second run from lowering
  // it.
  if (stage && run.stage == me.progress.furthestStage) {
    me.progress.furthestCell = std::max(me.progress.furthestCell, run.cell);
  }
}

Reply walk(Request& request) {
  Account& me = request.me();
  const Run& run = me.state<Run>();
  if (!run.isUnderWay() || !run.eventDone || run.isAtLastCell()) return refuse();

  // The die was thrown when the last cell was finished. A request with "Obj" names its own number
  // instead, which costs one cloud die and is not allowed in a raid.
  int thrown = run.die;
  if (const NetObjectPtr choice = request.params->findObject("Obj")) {
    thrown = choice->intOr("Step");
    if (thrown < 1 || thrown > kDieFaces || run.isRaid() || !me.take(kCloudDie, 1)) return refuse();
  }
  // The price depends on the cell being left, so it has to be read before `arrive` moves the
  // party.
  const int cost = stopsWalk(run.event()) ? kHealthCost : 0;
  if (!me.spendHealth(cost)) return refuse(RET_NO_HEALTH);

  arrive(request.game, me, run.stepsFor(thrown));
  const Reply reply = boardRecord(request.game, me);
  if (cost > 0) reply->put("DelHp", cost);
  return reply;
}

// Asking again for a finished cell just repeats the board, so an event is not applied twice.
// Fights are refused here, since `reportFight` ends them.
Reply finishEvent(Request& request) {
  Account& me = request.me();
  Run& run = me.state<Run>();
  if (!run.isUnderWay() || isFight(run.event())) return refuse();
  if (!run.eventDone) {
    applyCellEvent(request.game, me);
    finishCell(request.game, run);
  }
  return boardRecord(request.game, me);
}

// Wounds heal between fights; special points are kept.
void noteSurvivors(Account& me, const NetObject& heroData) {
  Run& run = me.state<Run>();
  for (const Unit& unit : partyOnBoard(me)) {
    // The keys end in the hero's id, as "nsp12" for hero 12. A missing value counts as no special
    // points.
    run.conditions[unit.place].sp = std::clamp(heroData.intOr(fmt::format("nsp{}", unit.hero.id)), 0, kFullSp);
    // A hero without a reported health counts as alive. The count runs through the whole run, so
    // one who falls in two fights adds two.
    if (heroData.intOr(fmt::format("nhp{}", unit.hero.id), 1) <= 0) ++run.fallen;
  }
  // A charge from a cell's event lasts for one fight, won or lost.
  run.charged = false;
}

// Returns the party experience that the fight is worth.
int winFight(Game& game, Account& me) {
  Run& run = me.state<Run>();
  me.give(run.drops);
  me.note(Deed::FightWon);
  me.tutorial.advance(TeachStep::Dungeon, TeachStep::Harvest);
  if (run.isAtLastCell()) {
    run.ended = true;
    // Nobody fallen gives three stars, one or two give two, and more give one. `noteSurvivors` has
    // to run first, or the last fight's losses would be left out.
    run.stars = run.fallen == 0 ? 3 : run.fallen <= 2 ? 2 : 1;
    run.isRaid() ? endRaid(game, me, true) : clearDungeon(game, me);
  }
  const Stage* stage = run.isRaid() ? nullptr : findStage(run.stage);
  return stage ? stage->fightExp : 0;
}

void loseFight(Game& game, Account& me) {
  Run& run = me.state<Run>();
  run.ended = true;
  if (run.isRaid()) endRaid(game, me, false);
}

Reply reportFight(Request& request, bool won) {
  Game& game = request.game;
  Account& me = request.me();
  Run& run = me.state<Run>();
  const NetObjectPtr report = request.params->findObject("Obj");
  const NetObjectPtr heroData = report ? report->findObject("HeroData") : nullptr;
  if (!run.isUnderWay() || !isFight(run.event()) || run.eventDone) return refuse();
  // "Result" is 1 for a victory and 2 for a defeat, and has to agree with the move that was sent.
  // The medicine is spent last, once the rest of the report has been accepted.
  if (!heroData || report->intOr("Result") != (won ? 1 : 2) || !spendMedicine(me, *report)) return refuse();

  noteSurvivors(me, *heroData);
  finishCell(game, run);
  // Has to be read before the best value is raised below, or both ranks in the reply would be the
  // same. It is 0 for a player who has won no experience in a fight yet.
  const int lastRank = me.bestFightExp > 0 ? fightRankOf(game, me) : 0;
  int exp = 0;
  if (won) {
    exp = winFight(game, me);
  } else {
    loseFight(game, me);
  }
  me.bestFightExp = std::max(me.bestFightExp, exp);
  const NetObjectPtr gain = grantFightExp(me, exp);

  const Reply reply = boardRecord(game, me);
  reply->merge(*gain).put("Type", kAfterFight).put("Rank", fightRankOf(game, me)).put("LastRank", lastRank);
  return reply;
}

// Never refused, so that no board can hold a player.
Reply leave(Request& request) {
  Account& me = request.me();
  Run& run = me.state<Run>();
  if (run.isRaid()) {
    me.tutorial.learn(&Tutorial::raid);
  } else if (!run.cells.empty()) {
    // Also after a lost first fight: the hub's lessons begin at the next step.
    me.tutorial.advance(TeachStep::Dungeon, TeachStep::Harvest);
    // `enterGame` does not count logins up to the dungeon step, so the first one is made up for
    // here.
    me.loginCount = std::max(me.loginCount, 1);
    me.lent.reset();
  }
  run.ended = true;
  const Reply reply = boardRecord(request.game, me);
  // The reply needs the run marked as ended but still filled, so it is built before the run is
  // emptied.
  run = {};
  return reply;
}

}  // namespace

// "Type" decides what a move means: after a fight, going on reports a victory and stopping a
// defeat. Without one, they finish the cell's event and leave the board.
Reply moveOnBoard(Request& request) {
  const bool afterFight = request.number("Type") == kAfterFight;
  switch (request.number("EnterFb")) {
    case kWalk: return walk(request);
    case kGoOn: return afterFight ? reportFight(request, true) : finishEvent(request);
    case kStop: return afterFight ? reportFight(request, false) : leave(request);
    default: return refuse();
  }
}

}  // namespace velk::server
