// The tower has no last floor: its guards come round again, stronger each time. Every day starts on the first floor.
#include <utility>

#include "localserver/Commands.h"
#include "localserver/model/Fights.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

enum TowerOperation : int { kOpen = 0, kMove = 1, kReport = 2 };
enum TowerMove : int { kFight = 0, kFly = 1 };

constexpr int RET_WDD_FLY_REFUSED = 400100;
constexpr int kHealthCost = 5;
// The client scrolls by shares of its list, which brings the party to the middle of a list of this length.
constexpr int kFloorsShown = 9;
constexpr int kHighestGuardLevel = 99;

struct Guard {
  IntArray npcs;
  VELK_FIELDS(npcs)
};

struct TowerTable {
  static constexpr char kFile[] = "server/tower.json";
  int scene = 0;
  int firstLevel = 1;
  int floorsPerStar = 1;
  int power = 100;
  int leaderHealth = 100;
  int flyPricePerFloor = 0;
  // The first time that a floor is won; every time; and how many floors on the counts of the latter rise by as much
  // again.
  Items firstReward;
  std::vector<Drop> drops;
  int floorsPerDropStep = 1;
  std::vector<Guard> guards;
  VELK_FIELDS(scene, firstLevel, floorsPerStar, power, leaderHealth, flyPricePerFloor, firstReward, drops,
              floorsPerDropStep, guards)
};

struct Climb {
  static constexpr char kKey[] = "tower";
  int day = 0;
  int floor = 0;
  int deepest = 0;
  // Of the fight under way.
  std::optional<Items> stake;
  VELK_FIELDS(day, floor, deepest, stake)

  int flyPrice() const { return (deepest - floor) * table<TowerTable>().flyPricePerFloor; }
};

Band guardOf(int floor) {
  const auto& tower = table<TowerTable>();
  return {.npcs = tower.guards[floor % std::ssize(tower.guards)].npcs,
          .level = std::min(tower.firstLevel + floor, kHighestGuardLevel),
          .star = std::min(floor / tower.floorsPerStar, kMaxStar),
          .power = tower.power,
          .leaderHealth = tower.leaderHealth};
}

Items dropsOf(int floor, Dice& dice) {
  const auto& tower = table<TowerTable>();
  Items items;
  addItems(items, rollDrops(tower.drops, dice), 1 + floor / tower.floorsPerDropStep);
  return items;
}

Reply showFloors(const Account& me, int p1, int firstLeader) {
  const Climb& climb = me.state<Climb>();
  IntArray leaders;
  for (int i = 0; i < kFloorsShown; ++i) leaders.push_back(guardOf(firstLeader + i).npcs.front());
  return withRole(me, {{"p1", p1},
                       {"LeaderStart", firstLeader},
                       {"LeaderEnd", firstLeader + kFloorsShown - 1},
                       {"LeaderList", leaders},
                       {"LastFloor", climb.floor},
                       {"MaxFloor", climb.deepest},
                       {"FlyPrice", climb.flyPrice()}});
}

Reply open(Account& me) {
  Climb& climb = me.state<Climb>();
  climb.stake.reset();
  if (std::exchange(climb.day, today()) != today()) climb.floor = 0;
  return showFloors(me, 0, climb.floor);
}

Reply fight(Account& me, Dice& dice) {
  if (!me.spendHealth(kHealthCost)) return refuse(RET_NO_HEALTH);
  const auto& tower = table<TowerTable>();
  Climb& climb = me.state<Climb>();
  climb.stake = dropsOf(climb.floor, dice);
  if (climb.floor == climb.deepest) addItems(*climb.stake, tower.firstReward);
  // The party is named, or the client would bring along a hero who was lent for a dungeon.
  const Fight battle{.enemies = {partyOf(guardOf(climb.floor))},
                     .heroes = {partyOf(me)},
                     .medicine = medicineOf(me),
                     .drops = *climb.stake,
                     .scene = tower.scene};
  return withRole(me, {{"p1", kFight}, {"DATA_FIGHT", fightData(battle)}});
}

// The floors on the way give what their fights would have.
Reply fly(Account& me, Dice& dice) {
  Climb& climb = me.state<Climb>();
  if (climb.floor >= climb.deepest) return refuse();
  if (!me.take(kCoins, climb.flyPrice())) return refuse(RET_WDD_FLY_REFUSED);
  climb.stake.reset();
  Items drops;
  for (; climb.floor < climb.deepest; ++climb.floor) addItems(drops, dropsOf(climb.floor, dice));
  me.give(drops);
  const Reply reply = showFloors(me, kFly, climb.floor);
  reply->put("wdddrops", idCountList(drops));
  return reply;
}

Reply settle(Account& me, const NetObject& report, bool won) {
  Climb& climb = me.state<Climb>();
  const std::optional<Items> stake = std::exchange(climb.stake, std::nullopt);
  if (!stake || !spendMedicine(me, report)) return refuse();
  me.note(Deed::TowerFight);
  const int foughtOn = climb.floor;
  if (won) {
    me.give(*stake);
    me.note(Deed::FightWon);
    climb.deepest = std::max(climb.deepest, ++climb.floor);
  }
  return showFloors(me, int{won}, foughtOn);
}

}  // namespace

Reply useTower(Request& request) {
  Account& me = request.me();
  if (me.level < kTowerLevel) return refuse();
  const int p1 = request.number("p1");
  switch (request.number("p")) {
    case kOpen: return open(me);
    case kMove:
      return p1 == kFight ? fight(me, request.game.dice()) : p1 == kFly ? fly(me, request.game.dice()) : refuse();
    case kReport: return settle(me, *request.params, p1 == 1);
    default: return refuse();
  }
}

}  // namespace velk::server
