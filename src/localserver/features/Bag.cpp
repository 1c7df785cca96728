// The bag, and the health countdowns, which ask through the same command.
#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

// Answers one bag request by its "p": lists the bag, tells the health countdown, or swaps items
// for others or for a hero. A swap takes its price first and only then settles what comes out, so
// it leans on the refusal code to give the price back. What is left to chance is drawn with the
// game's dice from BagTable.
enum BagOperation : int {
  kListAll = 1,
  kListCultivation = 5,
  // Counts on from 5, so this is 6 and kBoardHealth is 13; a new entry in between would shift the
  // numbers that requests send.
  kListPieces,
  kListOther,
  kJoinPieces,
  kJoinSouls,
  kJoinScraps,
  kOpenPouch,
  kHubHealth,
  kBoardHealth,
};

constexpr int kSutraPage = 12000;
constexpr int kStardust = 12001;
constexpr int kLuckyPouch = 25000;
constexpr int kTalismanScrap = 25001;
constexpr int kPiecesToJoin = 20;
constexpr int kScrapsToJoin = 10;

struct PouchFind {
  Items items;
  VELK_FIELDS(items)
};

struct BagTable {
  static constexpr char kFile[] = "server/bag.json";
  IntArray books;
  int starStones = 0;
  std::vector<PouchFind> pouch;
  std::map<int, int> talisman;  // weights by npc id
  VELK_FIELDS(books, starStones, pouch, talisman)
};

Reply grantItems(Account& me, const Items& items) {
  me.give(items);
  return withRole(me, {{"Reward", idCountList(items)}, {"BagList", idCountList(me.bag)}});
}

// When addHero declines, the refusal also returns the souls or scraps that the caller has already
// taken.
Reply grantHero(Account& me, int npc) {
  if (!me.addHero({.npc = npc})) return refuse();
  return withRole(me, {{"RewardNpc", idCountList({{npc, 1}})}, {"BagList", idCountList(me.bag)}});
}

// The price goes before the item is known to be joinable: 20 of some other item are taken, then
// restored by the refusal.
Reply joinPieces(Account& me, int item, Dice& dice) {
  if (!me.take(item, kPiecesToJoin)) return refuse();
  const auto& bag = table<BagTable>();
  if (item == kSutraPage) return grantItems(me, {{dice.pick(bag.books), 1}});
  if (item != kStardust) return refuse();

  // One entry per hero below kMaxStar, so a stone that two heroes share is twice as likely. With
  // no such hero the pages are refunded through the refusal.
  IntArray wanted;
  for (const Hero& hero : me.heroes) {
    if (hero.star < kMaxStar) wanted.push_back(starStoneOf(hero));
  }
  return wanted.empty() ? refuse() : grantItems(me, {{dice.pick(wanted), bag.starStones}});
}

// The row's AttNum is the npc of the hero that 20 souls become.
Reply joinSouls(Account& me, int item) {
  const ItemRow* soul = findItem(item);
  if (!soul || classOf(item) != ItemClass::Soul || !me.take(item, kPiecesToJoin)) return refuse();
  return grantHero(me, soul->AttNum);
}

Reply joinScraps(Account& me, int item, Dice& dice) {
  if (item != kTalismanScrap || !me.take(item, kScrapsToJoin)) return refuse();
  return grantHero(me, dice.weighted(table<BagTable>().talisman));
}

Reply openPouch(Account& me, int item, Dice& dice) {
  if (item != kLuckyPouch || !me.take(item, 1)) return refuse();
  return grantItems(me, dice.pick(table<BagTable>().pouch).items);
}

}  // namespace

Reply useBag(Request& request) {
  Account& me = request.me();
  Dice& dice = request.game.dice();
  switch (request.number("p")) {
    // The client sorts the items under its tabs.
    case kListAll:
    case kListCultivation:
    case kListPieces:
    case kListOther: return makeObject({{"BagList", idCountList(me.bag)}});
    case kJoinPieces: return joinPieces(me, request.number("p1"), dice);
    case kJoinSouls: return joinSouls(me, request.number("p1"));
    case kJoinScraps: return joinScraps(me, request.number("p1"), dice);
    case kOpenPouch: return openPouch(me, request.number("p1"), dice);
    case kHubHealth:
    case kBoardHealth: return makeObject({{"Hp", me.health}, {"HpReTime", me.secondsToNextHealth()}});
    default: return refuse();
  }
}

}  // namespace velk::server
