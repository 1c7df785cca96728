// The bag, and the health countdowns, which ask through the same command.
#include "localserver/Commands.h"

namespace velk::server {
namespace {

enum BagOperation : int { kHubHealth = 12, kBoardHealth = 13 };

}  // namespace

Reply useBag(Request& request) {
  const Account& me = request.me();
  switch (request.number("p")) {
    case kHubHealth:
    case kBoardHealth: return makeObject({{"Hp", me.health}, {"HpReTime", me.secondsToNextHealth()}});
    default: return refuse();
  }
}

}  // namespace velk::server
