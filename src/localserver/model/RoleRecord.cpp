/*
 * Builds the record from which the client shows an account. roleRecord starts with an empty object
 * and lets each helper add the keys of one area, reading the account without changing it. Heroes
 * and parties come as the entries that Units makes, and cellsOf and partyEvent, which the
 * stronghold uses here, are open to other callers too.
 */
#include "localserver/model/RoleRecord.h"

#include "localserver/Codes.h"
#include "localserver/model/Dungeons.h"
#include "localserver/model/Missions.h"
#include "localserver/model/Offers.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

void addPlayer(NetObject& role, const Account& account) {
  role.merge(*makeObject({
      {"Id", account.id},
      {"Name", account.name},
      {"PartyName", ""},
      {"Lv", account.level},
      {"TeamExp", account.exp},
      {"Hp", account.health},
      {"HpReTime", account.secondsToNextHealth()},
      {"BagList", idCountList(account.bag)},
      {"LoginCount", account.loginCount},
      {"CreateTime", std::to_string(account.createdAt)},
      {"SvrMiSec", Clock::nowMs()},
      {"SvrId", kServerId},
      {"SvrName", kServerName},
      {"QuJingTeamHelp", account.allies},
  }));
}

// TeamArr and Team come from the same party, so they agree in members and order. That party leaves
// out a lent hero, who travels apart under FriendObj, a key that is absent when nobody is lent.
void addHeroes(NetObject& role, const Account& account) {
  const Party party = partyOf(account);
  role.put("HeroList", heroList(account)).put("TeamArr", npcEntries(party)).put("Team", heroIdList(party));
  role.put("Leader", account.leader() ? account.leader()->id : 0);
  if (account.lent) role.put("FriendObj", npcEntry({account.lent->hero, account.lent->place}));
}

void addTutorial(NetObject& role, const Tutorial& tutorial) {
  role.merge(*makeObject({
      {"TeachCount", static_cast<int>(tutorial.step)},
      {"TeachJitai", int{tutorial.altar}},
      {"TeachXiangyao", int{tutorial.raid}},
      {"TeachQing", int{tutorial.summon}},
      {"TeachTeam", int{tutorial.lineup}},
      {"TeachQuJing", int{tutorial.expedition}},
  }));
}

// MapList holds the number of stages of each chapter, in chapter order: chapters of 5 and 8 stages
// give the numbers 5 and 8.
void addProgress(NetObject& role, const Progress& progress) {
  IntArray stageCounts;
  for (const Chapter& chapter : chapters()) stageCounts.push_back(static_cast<int>(chapter.stages.size()));
  role.merge(*makeObject({
      {"FbIndex", progress.lastStage},
      {"FbMax", progress.furthestStage},
      {"FbMaxPos", progress.furthestCell},
      {"MapList", numberList(stageCounts)},
  }));
}

// A board without cells that has ended: a client that shows it goes straight back to the hub.
void addNoBoard(NetObject& role) {
  role.put("Sz", false).put("FbData", makeObject({{"es", makeArray()}, {"ef", 1}, {"ethp", 0}, {"fbend", 1}}));
  for (const char* key : {"Type", "FbPos", "SzPos", "FbNextStep", "SzNextStep", "ShaiNextStep", "EnemyLv", "bc0", "bc1",
                          "bc2", "bc3", "bc4"}) {
    role.put(key, 0);
  }
  role.put("EnemyName", "");
}

void addStronghold(NetObject& role, const Account& account) {
  const Stronghold& stronghold = account.stronghold;
  const IntArray codes = cellsOf(stronghold);
  // EventList and Events are made from the same codes, so they match cell by cell. Only the team's
  // cell carries more than its code.
  const NetArrayPtr events = makeArray(codes, [&](int code) {
    return code == EVENT_TEAM ? partyEvent(partyOf(account)) : makeObject({{"e", code}});
  });
  // Just 0 or 1 here, while the alert that settleRaid pushes carries the number of unseen raids.
  const int alert = stronghold.unseenRaids > 0;
  role.put("Shanzhai", makeObject({{"EventList", events}, {"Events", numberList(codes)}, {"DefenseNewAlert", alert}}));
  role.put("JitanTao", stronghold.altarPeaches).put("JitanTong", stronghold.altarCoins);
}

// What lights or hides the hub's buttons.
void addBadges(NetObject& role, const Account& account) {
  role.put("Task", numberList(missionStates(account)));

  // 1 as long as everCredited is false, then 0.
  role.put("FirstPay", int{!account.state<Recharges>().everCredited});

  role.put("JubaopenCount", account.state<Bowl>().depositsLeft());
}

}  // namespace

NetObjectPtr roleRecord(const Account& account) {
  const NetObjectPtr role = makeObject();
  addPlayer(*role, account);
  addHeroes(*role, account);
  addTutorial(*role, account.tutorial);
  addProgress(*role, account.progress);
  addNoBoard(*role);
  addStronghold(*role, account);
  addBadges(*role, account);
  return role;
}

// The record is a snapshot taken during this call, so change the account first and build the reply
// afterwards.
NetObjectPtr withRole(const Account& account, NetEntries entries) {
  const NetObjectPtr reply = makeObject(entries);
  reply->put("role", roleRecord(account));
  return reply;
}

// Works on a copy, so the stored pads stay as they are. The last pad's own code is replaced, and
// there must be at least one pad, since back() on an empty list is undefined.
IntArray cellsOf(const Stronghold& stronghold) {
  IntArray cells(stronghold.pads.begin(), stronghold.pads.end());
  cells.back() = EVENT_TEAM;
  return cells;
}

// Leader is the first unit's npc number here, unlike the role record's top-level Leader, which is
// a hero's id. An empty party gives 0.
NetObjectPtr partyEvent(const Party& party) {
  const int leader = party.empty() ? 0 : party.front().hero.npc;
  return makeObject({{"e", EVENT_TEAM},
                     {"Leader", leader},
                     {"role", makeObject({{"TeamArr", npcEntries(party)}, {"Leader", leader}})}});
}

}  // namespace velk::server
