/*
 * Builds what the client is to see of a walk: the role record with the board, the party and, on a
 * fight cell not yet done, the fight itself. boardRecord draws it together, taking the heroes from
 * partyOnBoard and the cells from boardData; both read the account's Run and change nothing in it.
 * A Run with a rival set is a raid, and that one test decides whose party the enemies are, which
 * keys are sent and whether a lent hero comes along.
 */
#include "localserver/features/board/Run.h"

#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

bool bringsLentHero(const Account& account) { return account.lent && !account.state<Run>().isRaid(); }

// In a raid the rival's whole party is the one wave, whatever the cell. A story stage looks its
// waves up by cell number, and the result is empty if stage or encounter is not found.
std::vector<Party> enemiesAt(Game& game, const Run& run, int cell) {
  if (const Account* rival = game.account(run.rival)) return {partyOf(*rival)};
  const Stage* stage = findStage(run.stage);
  const Encounter* encounter = stage ? lookUp(stage->fights, cell) : nullptr;
  return encounter ? wavesOf(encounter->waves) : std::vector<Party>();
}

NetArrayPtr cellList(Game& game, const Run& run) {
  const NetArrayPtr list = makeArray();
  for (int event : run.cells) {
    // The list's size is the index of the cell at hand, because each event adds exactly one entry.
    // Skipping an entry would shift the lookups after it.
    const auto waves = isFight(event) ? enemiesAt(game, run, list->size()) : std::vector<Party>();
    // The last wave speaks for the cell. Both tests are needed before back() and front() may be
    // used.
    if (waves.empty() || waves.back().empty()) {
      list->add(makeObject({{"e", event}}));
    } else if (event == EVENT_TEAM) {
      list->add(partyEvent(waves.back()));
    } else {
      list->add(makeObject({{"e", event}, {"Leader", waves.back().front().hero.npc}}));
    }
  }
  return list;
}

NetObjectPtr boardData(Game& game, const Account& account) {
  const Run& run = account.state<Run>();
  const NetObjectPtr board = makeObject(
      {{"es", cellList(game, run)}, {"ef", int{run.eventDone}}, {"ethp", run.target}, {"fbend", int{run.ended}}});
  if (isFight(run.event()) && !run.eventDone) {
    Fight fight{.enemies = enemiesAt(game, run, run.cell), .medicine = medicineOf(account), .drops = run.drops};
    if (const Chapter* chapter = elementAt(chapters(), run.stage / kStagesPerIndex)) fight.scene = chapter->scene;
    board->put("DATA_FIGHT", fightData(fight));
  }
  if (run.stars > 0) {
    board->put("ComStar", run.stars).put("FbComReward", idNumArray(run.reward));
    if (run.isRaid()) board->put("AddPkDot", run.score);
  }
  return board;
}

}  // namespace

int Run::event() const {
  const int* code = elementAt(cells, cell);
  return code ? *code : 0;
}

// Counts a stop cell as a step and then ends. A throw of 4 with a stop cell two ahead gives 2, and
// on the last cell any throw gives 0.
int Run::stepsFor(int thrown) const {
  int steps = 0;
  while (steps < thrown) {
    const int* next = elementAt(cells, cell + steps + 1);
    if (!next) break;
    ++steps;
    if (stopsWalk(*next)) break;
  }
  return steps;
}

Party partyOnBoard(const Account& account) {
  const Run& run = account.state<Run>();
  Party party = partyOf(account);
  // Added before the loop, so that conditions and the charge reach him too. boardRecord counts on
  // finding him last.
  if (bringsLentHero(account)) party.push_back({account.lent->hero, account.lent->place});
  for (Unit& unit : party) {
    if (const Condition* condition = lookUp(run.conditions, unit.place)) {
      unit.stats.scale(condition->percents);
      unit.sp = condition->sp;
    }
    // Comes after the condition, whose points would otherwise replace the full ones.
    if (run.charged) unit.sp = kFullSp;
  }
  return party;
}

NetObjectPtr boardRecord(Game& game, const Account& account) {
  const Run& run = account.state<Run>();
  const NetObjectPtr role = roleRecord(account);

  Party party = partyOnBoard(account);
  role->remove("FriendObj");
  if (bringsLentHero(account)) {
    role->put("FriendObj", npcEntry(party.back()));
    party.pop_back();
  }
  role->merge(*makeObject({
      {"TeamArr", npcEntries(party)},
      {"FbData", boardData(game, account)},
      {"Sz", run.isRaid()},
      {run.isRaid() ? "SzPos" : "FbPos", run.cell},
      {run.isRaid() ? "SzNextStep" : "FbNextStep", run.stepsFor(run.die)},
      {"ShaiNextStep", run.die},
      {"bc0", run.charged ? kFullSp : 0},
  }));
  if (const Account* rival = game.account(run.rival)) {
    role->put("EnemyName", rival->name).put("EnemyLv", rival->level);
    role->put("JitanTao", rival->stronghold.altarPeaches).put("JitanTong", rival->stronghold.altarCoins);
  }
  return role;
}

}  // namespace velk::server
