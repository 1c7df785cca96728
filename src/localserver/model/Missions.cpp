/*
 * Shows an account its missions and pays out the finished ones. Progress is not stored: missionsOf
 * works it out from the account's deed counts and the claims, and claimMission and missionStates
 * both go through it. A mission that is still hidden therefore cannot be claimed.
 */
#include "localserver/model/Missions.h"

#include <algorithm>
#include <set>

#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

struct MissionTable {
  static constexpr char kFile[] = "server/missions.json";
  std::vector<Mission> daily;
  std::vector<Mission> lifetime;
  VELK_FIELDS(daily, lifetime)
};

struct Claims {
  static constexpr char kKey[] = "missions";
  std::map<int, int> lastDay;  // by mission id, which is unique over both sets
  VELK_FIELDS(lastDay)
};

MissionProgress progressOf(const Account& account, const Mission& mission, MissionSet set) {
  const bool daily = set == MissionSet::Daily;
  const int done = std::min(daily ? account.timesToday(mission.deed) : account.timesEver(mission.deed), mission.times);
  const int* claimDay = lookUp(account.state<Claims>().lastDay, mission.id);
  // A lifetime mission stays claimed for good, a daily one until the day after the claim. A claim
  // dated later than today still counts.
  if (claimDay && (!daily || *claimDay >= today())) return {&mission, MissionState::Claimed, done};
  return {&mission, done == mission.times ? MissionState::Finished : MissionState::Open, done};
}

}  // namespace

std::vector<MissionProgress> missionsOf(const Account& account, MissionSet set) {
  const auto& missions = table<MissionTable>();
  std::vector<MissionProgress> list;
  std::set<Deed> inHand;
  for (const Mission& mission : set == MissionSet::Daily ? missions.daily : missions.lifetime) {
    if (account.level < mission.level || inHand.contains(mission.deed)) continue;
    list.push_back(progressOf(account, mission, set));
    // The first unclaimed mission of a deed hides the later ones in table order. Claimed ones do
    // not, so the next shows up beside them.
    if (list.back().state != MissionState::Claimed) inHand.insert(mission.deed);
  }
  // Finished ones come first, then open, then claimed; stable, so that table order holds within a
  // state.
  std::ranges::stable_sort(list, {}, &MissionProgress::state);
  return list;
}

const Mission* claimMission(Account& account, MissionSet set, int id) {
  for (const MissionProgress& progress : missionsOf(account, set)) {
    if (progress.mission->id != id || progress.state != MissionState::Finished) continue;
    account.state<Claims>().lastDay[id] = today();
    account.give(progress.mission->reward);
    // Points into the mission table, so it outlasts the list.
    return progress.mission;
  }
  return nullptr;
}

IntArray missionStates(const Account& account) {
  IntArray states;
  for (const MissionSet set : {MissionSet::Daily, MissionSet::Lifetime}) {
    for (const MissionProgress& progress : missionsOf(account, set)) states.push_back(static_cast<int>(progress.state));
  }
  return states;
}

}  // namespace velk::server
