// The player's own stronghold.
#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

struct StrongholdTable {
  static constexpr char kFile[] = "server/stronghold.json";
  int ripeningSeconds = 0;
  VELK_FIELDS(ripeningSeconds)
};

int secondsUntilRipe(std::int64_t pickedAt) {
  const std::int64_t ripening = table<StrongholdTable>().ripeningSeconds;
  return static_cast<int>(std::clamp<std::int64_t>(ripening - (Clock::nowMs() - pickedAt) / 1000, 0, ripening));
}

}  // namespace

Reply showWorld(Request& request) {
  const Account& me = request.me();
  const int peaches = secondsUntilRipe(me.stronghold.peachesPickedAt);
  const int coins = secondsUntilRipe(me.stronghold.coinsPickedAt);
  return withRole(me, {{"HarvestTaozi", peaches == 0},
                       {"TimeTaozi", peaches},
                       {"HarvestTongqian", coins == 0},
                       {"TimeTongqian", coins}});
}

}  // namespace velk::server
