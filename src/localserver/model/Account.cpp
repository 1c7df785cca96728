/*
 * Keeps one player's account: bag, health, experience, heroes, lineup and counts of deeds. Gains
 * to the bag, experience and deeds pass through raise, which caps them. Health regrows by the
 * clock, but only catchUp turns elapsed time into points and clears the day's deeds, so it has to
 * run before either is relied on. The lineup holds hero ids, with 0 for a vacant place, and the
 * heroes themselves stay in the order in which they joined.
 */
#include "localserver/model/Account.h"

#include "localserver/model/Offers.h"
#include "localserver/save/Tables.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

// The client reads at most nine digits of a count.
constexpr int kMaxCount = 999'999'999;
// The fifth hero ever to join account 3 gets id 30005. Ids of different accounts stay apart while
// none passes 9,999 heroes.
constexpr int kHeroIdsPerAccount = 10'000;

struct PlayerTable {
  static constexpr char kFile[] = "server/player.json";
  std::string firstName;
  IntArray firstHeroes;
  Items firstItems;
  int secondsPerHealth = 1;
  Items levelGift;
  VELK_FIELDS(firstName, firstHeroes, firstItems, secondsPerHealth, levelGift)
};

std::int64_t msPerHealth() { return table<PlayerTable>().secondsPerHealth * std::int64_t{1000}; }

int countIn(const std::map<int, int>& counts, int key) {
  const int* count = lookUp(counts, key);
  return count ? *count : 0;
}

// Compares with the room left before adding, so the sum cannot overflow: adding 5 to 999,999,998
// adds 1.
void raise(int& count, int amount) { count += std::min(amount, kMaxCount - count); }

}  // namespace

int today() { return static_cast<int>(Clock::nowMs() / kDayMs); }

// Does nothing unless the player is at the step named, so callers can try it at any stage.
bool Tutorial::advance(TeachStep from, TeachStep to) {
  if (step != from) return false;
  step = to;
  return true;
}

void Tutorial::learn(bool Tutorial::*lesson) {
  this->*lesson = true;
  if (summon && lineup && expedition) advance(TeachStep::Summon, TeachStep::Done);
}

void Account::catchUp() {
  const std::int64_t now = Clock::nowMs();
  // A clock that was set back counts as no time passed.
  const std::int64_t grown = std::max<std::int64_t>(0, now - healthSince) / msPerHealth();
  // Health above the maximum is left as it is, neither grown nor cut.
  if (health < maxHealth()) health += static_cast<int>(std::min<std::int64_t>(grown, maxHealth() - health));
  // Keeps the unused part of the time: at 300 seconds a point, 700 seconds give 2 points and leave
  // 100 running. At full health the count restarts from now, so waiting there saves nothing up.
  healthSince = health < maxHealth() ? std::min(now, healthSince + grown * msPerHealth()) : now;

  if (std::exchange(day, today()) != today()) deedsOfDay.clear();
  creditDueOrders(*this);
}

int Account::count(int item) const { return countIn(bag, item); }

void Account::give(int item, int amount) {
  if (amount > 0) raise(bag[item], amount);
}

void Account::give(const Items& items) {
  for (const auto& [item, amount] : items) give(item, amount);
}

// Either takes the whole amount or changes nothing. Entries that reach 0 are erased, and so is the
// one that taking 0 of an unheld item creates.
bool Account::take(int item, int amount) {
  if (amount < 0 || count(item) < amount) return false;
  if ((bag[item] -= amount) == 0) bag.erase(item);
  return true;
}

int Account::secondsToNextHealth() const {
  if (health >= maxHealth()) return 0;
  // The 999 rounds up, so a single millisecond left still shows as 1 second.
  return static_cast<int>((healthSince + msPerHealth() - Clock::nowMs() + 999) / 1000);
}

bool Account::spendHealth(int amount) {
  if (amount < 0 || health < amount) return false;
  health -= amount;
  return true;
}

// At the highest level this still fits an int.
int Account::expNeed() const {
  const int square = level * level;
  const int steep = 20 * (level / 55) + 50 * (level / 60);
  // The whole-number divisions switch terms on at their level: level 1 needs 35 + 10 + 2 = 47,
  // level 40 needs 35 + 400 + 1600 * 12 = 19,635.
  return 35 + 10 * level +
         square * (2 + 10 * (level / 40) + 15 * (level / 45) + 15 * (level / 50) * level + steep * square);
}

Items Account::gainExp(int amount) {
  Items gifts;
  raise(exp, amount);
  // One gain can bring several levels. At the highest level exp just piles up to the cap.
  while (level < kMaxLevel && exp >= expNeed()) {
    exp -= expNeed();
    ++level;
    // A new level fills health up, but does not cut health that is already above the maximum.
    health = std::max(health, maxHealth());
    addItems(gifts, table<PlayerTable>().levelGift);
  }
  give(gifts);
  return gifts;
}

Hero* Account::addHero(Hero hero) {
  if (std::ssize(heroes) >= kMaxHeroes) return nullptr;
  // heroesEver counts on even if heroes leave, so an id is not handed out twice.
  hero.id = id * kHeroIdsPerAccount + ++heroesEver;
  return &heroes.emplace_back(hero);
}

Hero* Account::enlist(const Hero& hero) {
  Hero* added = addHero(hero);
  // Tries places in order up to the first closed one, passing over the place of a lent hero. With
  // no vacancy the hero still joins, on the reserve.
  for (int place = 0; added && isPlaceOpen(place); ++place) {
    int& holder = *elementAt(lineup, place);
    if (holder != 0 || (lent && lent->place == place)) continue;
    holder = added->id;
    break;
  }
  return added;
}

Hero* Account::hero(int heroId) { return const_cast<Hero*>(std::as_const(*this).hero(heroId)); }

const Hero* Account::hero(int heroId) const {
  const auto found = std::ranges::find(heroes, heroId, &Hero::id);
  return found == heroes.end() ? nullptr : &*found;
}

const Hero* Account::leader() const {
  // The earliest to join among those in the lineup, whichever place he has.
  const auto found = std::ranges::find_if(heroes, [this](const Hero& hero) { return placeOf(hero.id) >= 0; });
  return found == heroes.end() ? nullptr : &*found;
}

bool Account::owns(int npc) const { return std::ranges::count(heroes, npc, &Hero::npc) > 0; }

bool Account::isPlaceOpen(int place) const {
  const int* needed = elementAt(kPlaceLevels, place);
  return needed && level >= *needed;
}

int Account::placeOf(int heroId) const {
  const auto place = std::ranges::find(lineup, heroId);
  // Id 0 is ruled out because it would match a vacant place.
  return heroId == 0 || place == lineup.end() ? -1 : static_cast<int>(place - lineup.begin());
}

void Account::note(Deed deed, int times) {
  raise(deeds[static_cast<int>(deed)], times);
  raise(deedsOfDay[static_cast<int>(deed)], times);
}

int Account::timesEver(Deed deed) const { return countIn(deeds, static_cast<int>(deed)); }

int Account::timesToday(Deed deed) const { return countIn(deedsOfDay, static_cast<int>(deed)); }

void equipNewPlayer(Account& account) {
  const auto& rules = table<PlayerTable>();
  account.name = rules.firstName;
  account.give(rules.firstItems);
  // Enlisted in the table's order, so the first hero listed takes the first open place.
  for (int npc : rules.firstHeroes) account.enlist({.npc = npc});
}

}  // namespace velk::server
