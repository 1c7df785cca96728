// The player's own stronghold: the two trees, the altar that speeds them up, and the event pads.
#include <algorithm>

#include "localserver/Commands.h"
#include "localserver/features/daily/News.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

enum { RET_ALTAR_AT_LIMIT = 100100, RET_NO_PEACHES = 100101, RET_ALTAR_NEEDS_LEVEL = 100104 };
enum Crop { kPeachCrop = 1, kCoinCrop };
// The values of "p" in `useAltar`.
enum Rite { kLook, kOfferPeaches, kOfferCoins, kUpgrade };

constexpr int kGrowthPerAltarLevel = 1000;
// This much growth doubles what a tree bears.
constexpr int kGrowthToDouble = 5000;
constexpr int kPadsForSale = 5;
// An event code plus this is the id of the item that sells it: code 12 is item 19012.
constexpr int kPadItemBase = 19000;

struct TreeRules {
  int item = 0;
  int perHour = 0;
  int perHourAndLevel = 0;
  int offering = 0;
  VELK_FIELDS(item, perHour, perHourAndLevel, offering)
};

struct StrongholdTable {
  static constexpr char kFile[] = "server/stronghold.json";
  int ripeningSeconds = 0;
  int hoursStored = 0;
  TreeRules peachTree;
  TreeRules moneyTree;
  int growthPerOffering = 0;
  int altarLevels = 0;
  int teamLevelsPerAltarLevel = 0;
  int upgradePricePerLevel = 0;
  VELK_FIELDS(ripeningSeconds, hoursStored, peachTree, moneyTree, growthPerOffering, altarLevels,
              teamLevelsPerAltarLevel, upgradePricePerLevel)
};

const StrongholdTable& rules() { return table<StrongholdTable>(); }

// A view of one tree and not a copy. `growth` and `pickedAt` refer into the account's stronghold,
// so writing to them changes the account, and a tree must not outlive it. The team level is copied
// and does not follow a later change.
struct Tree {
  const TreeRules& kind;
  int teamLevel;
  int& growth;
  std::int64_t& pickedAt;

  int speed() const { return kind.perHour + kind.perHourAndLevel * teamLevel; }
  // Multiplied before it is divided, to keep the fraction: a speed of 120 with 2500 growth gives
  // 60 more.
  int bonus() const { return speed() * growth / kGrowthToDouble; }
  int capacity() const { return (speed() + bonus()) * rules().hoursStored; }
  // Zero if the clock has gone back behind the last harvest. At the other end the stored hours are
  // the limit, which keeps the fruit from passing `capacity`.
  int secondsGrown() const {
    return static_cast<int>(
        std::clamp<std::int64_t>((Clock::nowMs() - pickedAt) / 1000, 0, rules().hoursStored * 3600));
  }
  int secondsUntilRipe() const { return std::max(rules().ripeningSeconds - secondsGrown(), 0); }
  // 64 bits for the product of speed and seconds, which can outgrow an int before the division. A
  // total of 180 per hour after 7200 seconds is 360.
  int fruit() const { return static_cast<int>(std::int64_t{speed() + bonus()} * secondsGrown() / 3600); }
};

// Every crop but the peaches gives the money tree, so a number from a request has to be checked
// first, as `harvest` does. What was offered at the altar is the growth of the matching tree.
Tree treeOf(Account& account, int crop) {
  Stronghold& home = account.stronghold;
  if (crop == kPeachCrop) return {rules().peachTree, account.level, home.altarPeaches, home.peachesPickedAt};
  return {rules().moneyTree, account.level, home.altarCoins, home.coinsPickedAt};
}

Reply describe(const Tree& tree) {
  return makeObject({{"p1", tree.speed()}, {"p2", tree.bonus()}, {"p3", tree.fruit()}, {"p4", tree.capacity()}});
}

// The first coin offering of the altar lesson goes through even when the player cannot pay, so
// that the tutorial does not get stuck. Otherwise a full altar is reported before a lack of
// peaches or coins.
int offer(Account& me, Crop crop) {
  const Tree tree = treeOf(me, crop);
  // Each altar level allows 1000 growth for each tree: at level 2 with 1800 grown, 200 are left.
  const int room = me.stronghold.altarLevel * kGrowthPerAltarLevel - tree.growth;
  const bool lesson = crop == kCoinCrop && me.tutorial.step == TeachStep::Altar && !me.tutorial.altar;
  const bool paid = me.take(tree.kind.item, tree.kind.offering);
  if (lesson) {
    me.tutorial.learn(&Tutorial::altar);
  } else if (room <= 0) {
    return RET_ALTAR_AT_LIMIT;
  } else if (!paid) {
    return crop == kPeachCrop ? int{RET_NO_PEACHES} : int{RET_NO_COINS};
  }
  // The last offering is cut to the room left, so one worth 300 adds 200 when 200 are free. The
  // sum lands in the account through the tree's reference.
  tree.growth += std::min(rules().growthPerOffering, room);
  me.note(Deed::AltarOffering);
  return RET_OK;
}

// Both the team level needed and the price follow the level before the upgrade. With 10 team
// levels per altar level, going from 3 to 4 needs team level 30. Coins are taken last, once
// nothing else stands in the way.
int upgrade(Account& me) {
  int& level = me.stronghold.altarLevel;
  if (level >= rules().altarLevels) return RET_ALTAR_AT_LIMIT;
  if (me.level < level * rules().teamLevelsPerAltarLevel) return RET_ALTAR_NEEDS_LEVEL;
  if (!me.take(kCoins, level * rules().upgradePricePerLevel)) return RET_NO_COINS;
  ++level;
  return RET_OK;
}

// Looking changes nothing and succeeds, so `useAltar` answers it with the present state of the
// altar.
int perform(Account& me, int rite) {
  switch (rite) {
    case kLook: return RET_OK;
    case kOfferPeaches: return offer(me, kPeachCrop);
    case kOfferCoins: return offer(me, kCoinCrop);
    case kUpgrade: return upgrade(me);
    default: return RET_BAD_REQUEST;
  }
}

int teachCount(const Account& account) { return static_cast<int>(account.tutorial.step); }

}  // namespace

Reply showWorld(Request& request) {
  Account& me = request.me();
  // Before anything is read for the reply, which then shows the account as the raid has left it.
  sufferDueRaid(request.game, me);
  const int peaches = treeOf(me, kPeachCrop).secondsUntilRipe();
  const int coins = treeOf(me, kCoinCrop).secondsUntilRipe();
  return withRole(me, {{"HarvestTaozi", peaches == 0},
                       {"TimeTaozi", peaches},
                       {"HarvestTongqian", coins == 0},
                       {"TimeTongqian", coins},
                       {"Mail", deliverMail(me)}});
}

Reply showPeachTree(Request& request) { return describe(treeOf(request.me(), kPeachCrop)); }

Reply showMoneyTree(Request& request) { return describe(treeOf(request.me(), kCoinCrop)); }

Reply harvest(Request& request) {
  Account& me = request.me();
  const int crop = request.number("p");
  // Without this, `treeOf` would take any other number for the money tree.
  if (crop != kPeachCrop && crop != kCoinCrop) return refuse();
  const Tree tree = treeOf(me, crop);
  if (tree.secondsUntilRipe() > 0) return refuse();
  // The division may round down to nothing: 1 per hour is 0 after 600 seconds. A ripe tree still
  // gives one.
  const int fruit = std::max(tree.fruit(), 1);
  // The fruit has to be counted before this line, since it is reckoned from the time that is reset
  // here.
  tree.pickedAt = Clock::nowMs();
  me.give(tree.kind.item, fruit);
  me.note(Deed::Harvest);

  // The peach harvest ends the lesson from either of two steps. "TeachCount" goes into the reply
  // only when this harvest moved the tutorial on.
  const bool lesson = crop == kPeachCrop && (me.tutorial.advance(TeachStep::Dungeon, TeachStep::Levelling) ||
                                             me.tutorial.advance(TeachStep::Harvest, TeachStep::Levelling));
  const Reply reply = withRole(me, {{"Add", std::int64_t{fruit}}, {"Tongqian", std::int64_t{me.count(kCoins)}}});
  if (lesson) reply->put("TeachCount", teachCount(me));
  return reply;
}

Reply useAltar(Request& request) {
  Account& me = request.me();
  if (const int code = perform(me, request.number("p")); code != RET_OK) return refuse(code);
  return withRole(me, {{"TeachCount", teachCount(me)},
                       {"Taozi", me.count(kPeach)},
                       {"Tongqian", std::int64_t{me.count(kCoins)}},
                       {"JitanLv", me.stronghold.altarLevel},
                       {"JitanTao", me.stronghold.altarPeaches},
                       {"JitanTong", me.stronghold.altarCoins}});
}

Reply buyPadEvent(Request& request) {
  Account& me = request.me();
  const int code = request.number("iid");
  // The range keeps the lookup within the items 19000 to 19999, so no other item can be bought as
  // an event.
  const ItemRow* item = code >= 0 && code < 1000 ? findItem(kPadItemBase + code) : nullptr;
  if (!item || request.number("in") != 1) return refuse();
  if (!me.take(kCoins, item->BuyPrice)) return refuse(RET_NO_COINS);

  // The first free pad; when all are taken, any of them.
  auto& pads = me.stronghold.pads;
  int pad = 1;
  while (pad <= kPadsForSale && pads[pad] != 0) ++pad;
  // The search ends at 6 when no pad is free. The event on the drawn pad is then overwritten.
  if (pad > kPadsForSale) pad = request.game.dice().between(1, kPadsForSale);
  pads[pad] = code;
  return withRole(me, {{"Pos", pad}, {"e", code}, {"TeachCount", teachCount(me)}});
}

}  // namespace velk::server
