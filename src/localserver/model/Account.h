// One player, real or run by the computer: what several features share. A feature's own data is in `state`.
#pragma once

#include "localserver/model/Hero.h"
#include "localserver/model/Items.h"
#include "localserver/save/States.h"

namespace velk::server {

constexpr int kPartySize = 6;
constexpr int kMaxLevel = 60;
constexpr int kMaxHeroes = 200;
constexpr int kTowerLevel = 5;
constexpr int kStrongholdCells = 16;
// The team level that opens each place of the lineup.
constexpr std::array<int, kPartySize> kPlaceLevels = {1, 1, 1, 5, 15, 30};

constexpr std::int64_t kDayMs = 86'400'000;
// Days since 1970 by the server's clock.
int today();

// What missions count. The numbers are in saves and tables.
enum class Deed {
  Login = 0,
  FightWon = 1,
  DungeonCleared = 2,
  Raid = 3,
  TowerFight = 4,
  TeamFight = 5,
  AltarOffering = 6,
  Harvest = 7,
  Summon = 8,
  HeroLevel = 9,
  SkillLevel = 10,
  BookPutIn = 11,
  StarUp = 12,
  Expedition = 13,
  Purchase = 14,
};

// Each step is named for what the player does next.
enum class TeachStep { Fight = 0, Naming = 20, Dungeon = 21, Harvest, Levelling, Books, Altar, Summon, Done = 50 };

struct Tutorial {
  TeachStep step = TeachStep::Fight;
  // The lessons of the last two steps that are done.
  bool altar = false;
  bool raid = false;
  bool summon = false;
  bool lineup = false;
  bool expedition = false;
  VELK_FIELDS(step, altar, raid, summon, lineup, expedition)

  static Tutorial finished() { return {TeachStep::Done, true, true, true, true, true}; }

  // False, and no change, at any other step than `from`.
  bool advance(TeachStep from, TeachStep to);
  // Marks a lesson, as in `learn(&Tutorial::summon)`. The last one ends the tutorial.
  void learn(bool Tutorial::*lesson);
};

// Stages are given by their index: chapter x 100 + stage.
struct Progress {
  int furthestStage = 0;  // open, and perhaps not cleared
  int furthestCell = 0;   // of that stage
  int lastStage = 0;
  std::map<int, int> stars;  // of every cleared stage
  VELK_FIELDS(furthestStage, furthestCell, lastStage, stars)
};

// One line of the defence log.
struct RaidRecord {
  int raider = 0;
  std::int64_t at = 0;
  bool robbed = false;
  Items loot;
  VELK_FIELDS(raider, at, robbed, loot)
};

struct Stronghold {
  std::array<int, kStrongholdCells> pads{};  // event codes; the first cell is the gate and the last the party's
  int altarLevel = 1;
  int altarPeaches = 0;
  int altarCoins = 0;
  std::int64_t peachesPickedAt = 0;
  std::int64_t coinsPickedAt = 0;
  std::vector<RaidRecord> raids;  // newest first
  int unseenRaids = 0;
  VELK_FIELDS(pads, altarLevel, altarPeaches, altarCoins, peachesPickedAt, coinsPickedAt, raids, unseenRaids)
};

// A copy of another player's hero, who comes along into the next dungeon.
struct LentHero {
  Hero hero;
  int place = 0;
  VELK_FIELDS(hero, place)
};

struct Account {
  int id = 0;
  std::string name;
  bool computerRun = false;
  std::int64_t createdAt = 0;
  int loginCount = 0;  // stays 0 until the first dungeon is left
  int level = 1;
  int exp = 0;
  int health = 0;
  std::int64_t healthSince = 0;  // when the next point began to grow
  Items bag;
  std::vector<Hero> heroes;
  int heroesEver = 0;
  std::array<int, kPartySize> lineup{};  // hero ids by place, 0 for none
  std::optional<LentHero> lent;
  Progress progress;
  Stronghold stronghold;
  Tutorial tutorial;
  int bestFightExp = 0;
  int raidScore = 0;
  int allies = 0;  // won in raids, for the expedition
  std::map<int, int> deeds;
  std::map<int, int> deedsOfDay;
  int day = 0;
  States states;
  VELK_FIELDS(id, name, computerRun, createdAt, loginCount, level, exp, health, healthSince, bag, heroes, heroesEver,
              lineup, lent, progress, stronghold, tutorial, bestFightExp, raidScore, allies, deeds, deedsOfDay, day,
              states)

  template <State T>
  T& state() {
    return states.get<T>();
  }
  template <State T>
  const T& state() const {
    return states.get<T>();
  }

  // Applies the time that has passed: health grows back, a new day starts its counts afresh, and recharges that are
  // due are credited.
  void catchUp();

  int count(int item) const;
  void give(int item, int amount);
  void give(const Items& items);
  // False, and nothing is taken, when there are too few or the amount is negative.
  [[nodiscard]] bool take(int item, int amount);

  int maxHealth() const { return std::min(level, 100) + 100; }
  int secondsToNextHealth() const;
  [[nodiscard]] bool spendHealth(int amount);

  int expNeed() const;
  // Each new level fills the health and brings a gift; returns the gifts.
  Items gainExp(int amount);

  // Gives the hero its id. Null when the roster is full. Pointers to the other heroes are no longer good.
  Hero* addHero(Hero hero);
  // The same, and the hero takes the first open place that is free.
  Hero* enlist(const Hero& hero);
  // Null when the account has no such hero.
  Hero* hero(int heroId);
  const Hero* hero(int heroId) const;
  // The hero of the lineup who has been with the player longest; null for an empty lineup.
  const Hero* leader() const;
  bool owns(int npc) const;
  bool isPlaceOpen(int place) const;
  // -1 for a hero outside the lineup.
  int placeOf(int heroId) const;

  void note(Deed deed, int times = 1);
  int timesEver(Deed deed) const;
  int timesToday(Deed deed) const;
};

// Hands a new account its first heroes and items.
void equipNewPlayer(Account& account);

}  // namespace velk::server
