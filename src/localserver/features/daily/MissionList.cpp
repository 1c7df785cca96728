// Listing the missions and claiming their rewards.
#include "localserver/Commands.h"
#include "localserver/model/Missions.h"
#include "localserver/model/RoleRecord.h"

namespace velk::server {
namespace {

// The lifetime wishes are the daily ones plus 10.
enum Wish { kListDaily = 0, kClaimDaily = 1, kListLifetime = 10, kClaimLifetime = 11 };

// A claimed mission sends -1 in place of its count, which sets it apart from one that is done but
// not yet claimed. The mission pointer must not be null here.
NetObjectPtr describe(const MissionProgress& progress) {
  const Mission& mission = *progress.mission;
  return makeObject({{"Id", mission.id},
                     {"Name", mission.name},
                     {"Des", mission.description},
                     {"PerNow", progress.state == MissionState::Claimed ? -1 : progress.done},
                     {"PerMax", mission.times},
                     {"Reward", idCountList(mission.reward, ';')}});
}

Reply list(const Account& account, MissionSet set) {
  return withRole(account, {{"List", makeArray(missionsOf(account, set), describe)}});
}

// claimMission gives null when there is nothing to claim, and the request is refused.
Reply claim(Request& request, MissionSet set) {
  const Mission* mission = claimMission(request.me(), set, request.number("p1"));
  if (!mission) return refuse();
  // The list is made after the claim, so the mission already shows as claimed in it. The reward is
  // then added to the same reply.
  const Reply reply = list(request.me(), set);
  reply->put("Reward", idCountList(mission->reward));
  return reply;
}

}  // namespace

Reply useMissions(Request& request) {
  switch (request.number("p")) {
    case kListDaily: return list(request.me(), MissionSet::Daily);
    case kClaimDaily: return claim(request, MissionSet::Daily);
    case kListLifetime: return list(request.me(), MissionSet::Lifetime);
    case kClaimLifetime: return claim(request, MissionSet::Lifetime);
    default: return refuse();
  }
}

}  // namespace velk::server
