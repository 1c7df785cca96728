// Entering and clearing a story dungeon.
#include "localserver/Commands.h"
#include "localserver/features/board/Board.h"

namespace velk::server {
namespace {

// A recruit arrives a little behind the party: of use at once, and still worth some peaches.
constexpr int kRecruitLevelsBehind = 2;

void recruit(Game& game, Account& account, int npc) {
  if (account.owns(npc)) return;
  if (!account.enlist({.npc = npc, .level = std::max(1, account.level - kRecruitLevelsBehind)})) return;
  game.push(account.id, "SysNotice", makeObject({{"Str", npcName(npc) + " joins the pilgrimage!"}}));
}

}  // namespace

// A board that was never left, because the game was closed on it, is resumed for free.
Reply enterDungeon(Request& request) {
  Account& me = request.me();
  const int index = request.number("FbIndex");
  const Stage* stage = findStage(index);
  if (!stage || index > me.progress.furthestStage || me.tutorial.step < TeachStep::Dungeon) return refuse();

  Run& run = me.state<Run>();
  if (!run.isUnderWay() || run.isRaid() || run.stage != index) {
    if (!me.spendHealth(kHealthCost)) return refuse(RET_NO_HEALTH);
    run = {.cells = stage->cells, .stage = index};
  }
  me.progress.lastStage = index;
  if (me.tutorial.altar && me.tutorial.raid) me.tutorial.advance(TeachStep::Altar, TeachStep::Summon);
  return boardRecord(request.game, me);
}

void clearDungeon(Game& game, Account& account) {
  Run& run = account.state<Run>();
  const Stage* stage = findStage(run.stage);
  if (!stage) return;

  Progress& progress = account.progress;
  run.reward = stage->reward;
  if (!progress.stars.contains(run.stage)) {
    addItems(run.reward, stage->firstReward);
    if (stage->recruit) recruit(game, account, *stage->recruit);
  }
  account.give(run.reward);
  account.note(Deed::DungeonCleared);

  progress.stars[run.stage] = std::max(progress.stars[run.stage], run.stars);
  if (const int next = stageAfter(run.stage); next > progress.furthestStage) {
    progress.furthestStage = next;
    progress.furthestCell = 0;
  }
}

}  // namespace velk::server
