/*
 * Changes who stands where in the lineup and lists who could. A place holds either an own hero or
 * the lent one, and each change keeps that so. friendList and borrowHero both draw on friendsOf,
 * so a hero can be borrowed only from a player who would be listed.
 */
#include "localserver/model/Lineup.h"

#include "localserver/model/Rivals.h"
#include "localserver/model/Units.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

constexpr std::size_t kMaxFriends = 6;

std::vector<Account*> friendsOf(Game& game, const Account& account) {
  // Callers use leader() without a null check and rely on this filter.
  const auto leads = [](const Account& other) { return other.leader() != nullptr; };
  return nearestOthers(game, account, Game::Circle::Peers, kMaxFriends, leads);
}

}  // namespace

bool putHero(Account& account, int place, int heroId) {
  // Checked before anything changes; the write below also relies on an open place being inside the
  // lineup.
  if (!account.isPlaceOpen(place) || !account.hero(heroId) || account.placeOf(heroId) >= 0) return false;
  if (account.lent && account.lent->place == place) account.lent.reset();
  *elementAt(account.lineup, place) = heroId;
  return true;
}

bool swapPlaces(Account& account, int from, int to) {
  if (!account.isPlaceOpen(from) || !account.isPlaceOpen(to)) return false;
  std::swap(*elementAt(account.lineup, from), *elementAt(account.lineup, to));
  if (auto& lent = account.lent; lent && (lent->place == from || lent->place == to)) {
    // The lent hero is not in the lineup array, so its place is moved by hand.
    lent->place = lent->place == from ? to : from;
  }
  return true;
}

bool borrowHero(Game& game, Account& account, int place, int heroId) {
  if (const int* holder = elementAt(account.lineup, place); !holder || *holder != 0) return false;
  for (const Account* other : friendsOf(game, account)) {
    if (other->leader()->id != heroId) continue;
    // A copy, which replaces a hero lent earlier.
    account.lent = {*other->leader(), place};
    return true;
  }
  return false;
}

NetArrayPtr reserveList(const Account& account) {
  const NetArrayPtr list = makeArray();
  for (const Hero& hero : account.heroes) {
    if (account.placeOf(hero.id) < 0) list->add(npcEntry(account, hero));
  }
  return list;
}

NetArrayPtr friendList(Game& game, const Account& account) {
  return makeArray(friendsOf(game, account), [](const Account* other) {
    return makeObject({{"Name", other->name}, {"Lv", other->level}, {"LeadHero", npcEntry(*other, *other->leader())}});
  });
}

}  // namespace velk::server
