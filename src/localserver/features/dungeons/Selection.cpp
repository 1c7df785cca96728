// Choosing a dungeon: its details, a friend's hero, and the last changes to the party.
#include "localserver/Commands.h"
#include "localserver/features/dungeons/Teams.h"
#include "localserver/model/Dungeons.h"
#include "localserver/model/Lineup.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

enum DungeonOperation : int { kProgress = 0, kStageDetail = 1, kTeamDetail = 2 };
enum PartyOperation : int { kPutHero = 0, kSwapPlaces = 1, kBorrowHero = 2 };

// Adds up drops of the same item: one of 2 and one of 3 are listed once, as 5.
std::string dropList(const std::vector<Drop>& drops) {
  Items items;
  for (const Drop& drop : drops) items[drop.item] += drop.count;
  return idCountList(items);
}

// Chapter and stage number come from the client, and either one out of range is refused.
Reply describeStage(const Account& me, int chapter, int stageNumber) {
  const Chapter* found = elementAt(chapters(), chapter);
  const Stage* stage = found ? elementAt(found->stages, stageNumber) : nullptr;
  if (!stage) return refuse();
  const Reply reply = makeObject({{"Drops", dropList(stage->drops)}});
  // Stars are kept under a number that runs through all chapters: if an index held 10 stages,
  // stage 3 of chapter 2 would be 23. clearDungeon makes the entry at the first clearing, and from
  // then on the first reward is no longer shown.
  if (!me.progress.stars.contains(chapter * kStagesPerIndex + stageNumber)) {
    reply->put("Reward", idCountList(stage->firstReward));
  }
  return reply;
}

// The guest takes the first free place, even one that is not open yet. A party of six goes without him.
bool inviteGuest(Game& game, Account& me, int heroId) {
  const auto free = std::ranges::find(me.lineup, 0);
  // A full party counts as done, so changeParty answers with the role and not with a refusal.
  if (free == me.lineup.end()) return true;
  // A guest who is there already hands his own place to the new one, so the free place stays free.
  return borrowHero(game, me, me.lent ? me.lent->place : static_cast<int>(free - me.lineup.begin()), heroId);
}

}  // namespace

Reply showDungeons(Request& request) {
  switch (request.number("p")) {
    case kProgress: return roleRecord(request.me());
    case kStageDetail: return describeStage(request.me(), request.number("p1"), request.number("p2"));
    case kTeamDetail: {
      // Null for an index outside the table.
      const TeamDungeon* dungeon = findTeamDungeon(request.number("p2"));
      return dungeon ? makeObject({{"Drops", dropList(dungeon->drops)}}) : refuse();
    }
    default: return refuse();
  }
}

Reply listLenders(Request& request) { return makeObject({{"FbFriend", friendList(request.game, request.me())}}); }

Reply listReserves(Request& request) {
  return makeObject({{"p1", request.number("p1")}, {"HeroList", reserveList(request.me())}});
}

// An operation that is not known leaves done false and is refused like one that failed.
Reply changeParty(Request& request) {
  Account& me = request.me();
  bool done = false;
  switch (request.number("p")) {
    case kPutHero: done = putHero(me, request.number("p1"), request.number("p2")); break;
    case kSwapPlaces: done = swapPlaces(me, request.number("p1"), request.number("p2")); break;
    case kBorrowHero: done = inviteGuest(request.game, me, request.number("p1")); break;
  }
  return done ? withRole(me) : refuse();
}

}  // namespace velk::server
