// The lineup panel: who stands where.
#include "localserver/model/Lineup.h"

#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"

namespace velk::server {
namespace {

enum Operation : int { kLook = 0, kPut = 10, kMove = 20 };

// The lesson points at a taken place. Its hero steps aside, or the player would be taught to bench the Monkey King.
void makeRoom(Account& me, int place) {
  const auto vacant = static_cast<int>(std::ranges::find(me.lineup, 0) - me.lineup.begin());
  if (me.isPlaceOpen(place) && me.isPlaceOpen(vacant) && !me.lent) std::swap(me.lineup[place], me.lineup[vacant]);
}

bool put(Request& request) {
  Account& me = request.me();
  const int place = request.number("p1");
  const int heroId = request.number("p3");
  const bool isLentPlace = me.lent && me.lent->place == place;
  if (isLentPlace) return borrowHero(request.game, me, place, heroId);
  if (me.tutorial.step == TeachStep::Summon && !me.tutorial.lineup) makeRoom(me, place);
  return putHero(me, place, heroId);
}

}  // namespace

Reply arrangeLineup(Request& request) {
  Account& me = request.me();
  const int operation = request.number("p");
  const bool done = operation == kLook || (operation == kPut && put(request)) ||
                    (operation == kMove && swapPlaces(me, request.number("p1"), request.number("p2")));
  if (!done) return refuse();

  const NetArrayPtr reserve = reserveList(me);
  // With nobody to put in, there is nothing to teach.
  if (me.tutorial.step == TeachStep::Summon && (operation == kPut || reserve->size() == 0)) {
    me.tutorial.learn(&Tutorial::lineup);
  }
  return withRole(
      me, {{"HeroList", reserve}, {"FbFriend", friendList(request.game, me)}, {"p1", request.params->intOr("p1")}});
}

}  // namespace velk::server
