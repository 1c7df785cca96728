// The expedition: a journey through the countries, one event for each request.
#include <algorithm>

#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

enum Wish { kStart, kNextEvent };
// kMedicine follows kJourneyEnds and so is 4. These numbers go to the client as "Event".
enum Event { kFight = 1, kJourneyEnds = 3, kMedicine };

// fight divides by countriesPerEnemyLevel and countriesPerEnemyStar, so neither may be 0 in the
// file.
struct ExpeditionTable {
  static constexpr char kFile[] = "server/expedition.json";
  int countries = 0;
  int secondsPerEvent = 0;
  int medicine = 0;
  int countriesPerEnemyLevel = 0;
  int countriesPerEnemyStar = 0;
  int evenChance = 0;
  int chancePerLevel = 0;
  int chancePerStar = 0;
  std::array<int, 2> chanceLimits{};
  int coins = 0;
  int coinsPerEnemyLevel = 0;
  int peachChance = 0;
  VELK_FIELDS(countries, secondsPerEvent, medicine, countriesPerEnemyLevel, countriesPerEnemyStar, evenChance,
              chancePerLevel, chancePerStar, chanceLimits, coins, coinsPerEnemyLevel, peachChance)
};

const ExpeditionTable& rules() { return table<ExpeditionTable>(); }

// The wounded are a mere count, tied to no hero. Who still stands is worked out from the party of
// the moment, and never falls below 0 if the party has shrunk.
struct Journey {
  static constexpr char kKey[] = "expedition";
  bool underWay = false;
  int country = 0;
  int wounded = 0;
  int medicine = 0;
  // Outlasts the journey, so that setting out again is no faster than waiting.
  std::int64_t nextEventAt = 0;
  VELK_FIELDS(underWay, country, wounded, medicine, nextEventAt)

  int standing(const Party& party) const { return std::max(static_cast<int>(party.size()) - wounded, 0); }
};

// A journey that was left goes on where it stood.
Reply setOut(Account& me) {
  Journey& journey = me.state<Journey>();
  // The new journey is built in full before it replaces the old one, so nextEventAt can be carried
  // over while country and wounded go back to 0.
  if (!journey.underWay) journey = {.underWay = true, .medicine = rules().medicine, .nextEventAt = journey.nextEventAt};
  me.tutorial.learn(&Tutorial::expedition);
  const Party party = partyOf(me);
  return withRole(me, {{"Data", makeObject({{"Team", journey.standing(party)},
                                            {"Help", me.allies},
                                            {"Med", journey.medicine},
                                            {"TeamArr", npcEntries(party)}})}});
}

// One medicine heals one hero: with 5 medicines and 3 wounded, 3 are used and 2 stay.
NetObjectPtr heal(Journey& journey) {
  const int used = std::min(journey.medicine, journey.wounded);
  journey.medicine -= used;
  journey.wounded -= used;
  return makeObject({{"Event", int{kMedicine}}, {"UseMed", used}});
}

Items spoils(Dice& dice, int enemyLevel) {
  Items items = {{kCoins, rules().coins + rules().coinsPerEnemyLevel * enemyLevel}};
  if (dice.chance(rules().peachChance)) items[kPeach] = 1;
  return items;
}

// An ally takes the blow if there is one. Gives the change in their number.
int sufferDefeat(Account& me) {
  if (me.allies > 0) {
    --me.allies;
    return -1;
  }
  ++me.state<Journey>().wounded;
  return 0;
}

// Settles one fight by a single throw of the dice, and pays or punishes at once. The hero is
// picked from the whole party, as no one in it is marked as wounded.
NetObjectPtr fight(Dice& dice, Account& me, const Party& party) {
  const Hero& hero = dice.pick(party).hero;
  // The enemy belongs to the country before the increase. The journey moves on by one whether the
  // fight is won or lost.
  const int country = me.state<Journey>().country++;
  // Whole division makes the enemies grow in steps: if the table said 3 countries for a level,
  // countries 0 to 2 would add nothing and country 7 would add 2.
  const int level = me.level + country / rules().countriesPerEnemyLevel;
  const int star = std::min(country / rules().countriesPerEnemyStar, kMaxStar);
  // Counts for the hero where he is ahead and against him where he is behind. With 2 a level and 5
  // a star, one level behind and one star ahead gives -2 + 5 = 3.
  const int edge = rules().chancePerLevel * (hero.level - level) + rules().chancePerStar * (hero.star - star);
  const int chance = std::clamp(rules().evenChance + edge, rules().chanceLimits[0], rules().chanceLimits[1]);
  const bool won = dice.chance(chance);
  const Items reward = won ? spoils(dice, level) : Items();
  me.give(reward);
  me.note(Deed::Expedition);
  // "Result" is 0 for a victory and 1 for a defeat. sufferDefeat runs only for a lost fight, and
  // its answer, -1 or 0, is sent as "Help".
  return makeObject({{"Event", int{kFight}},
                     {"EnemyId", country},
                     {"EnemyLv", level},
                     {"EnemyStar", star},
                     {"HeroId", hero.id},
                     {"NpcId", hero.npc},
                     {"TeamArr", npcEntries(party)},
                     {"Rate", chance},
                     {"Result", int{!won}},
                     {"Help", won ? 0 : sufferDefeat(me)},
                     {"Reward", idCountList(reward)}});
}

NetObjectPtr nextEvent(Dice& dice, Account& me) {
  Journey& journey = me.state<Journey>();
  const Party party = partyOf(me);
  const int standing = journey.standing(party);
  if (journey.country < rules().countries) {
    // Medicine is used once the wounded are at least as many as those standing: in a party of five
    // at 3 wounded, not at 2. Healing takes the place of the fight, so the country stays the same.
    if (journey.medicine > 0 && journey.wounded > 0 && journey.wounded >= standing) return heal(journey);
    if (standing > 0) return fight(dice, me, party);
  }
  // Reached when all countries are behind the party, or when nobody stands and there was nothing
  // to heal with.
  journey.underWay = false;
  return makeObject({{"Event", int{kJourneyEnds}}});
}

Reply travelOn(Dice& dice, Account& me) {
  Journey& journey = me.state<Journey>();
  if (!journey.underWay || Clock::nowMs() < journey.nextEventAt) return refuse();
  // Set before the event is known, so healing and the journey's end cost the same wait as a fight.
  journey.nextEventAt = Clock::nowMs() + rules().secondsPerEvent * 1000;
  const NetObjectPtr event = nextEvent(dice, me);
  return withRole(me, {{"Data", event}});
}

}  // namespace

Reply travel(Request& request) {
  switch (request.number("p")) {
    case kStart: return setOut(request.me());
    case kNextEvent: return travelOn(request.game.dice(), request.me());
    default: return refuse();
  }
}

}  // namespace velk::server
