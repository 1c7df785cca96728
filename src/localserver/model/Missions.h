// The missions, and how far an account has come with each.
#pragma once

#include "localserver/model/Account.h"

namespace velk::server {

enum class MissionSet { Daily, Lifetime };

// The numbers are those of the role record's "Task".
enum class MissionState { Finished, Open, Claimed };

struct Mission {
  int id = 0;
  std::string name;
  std::string description;
  Deed deed = Deed::Login;
  int times = 1;
  int level = 1;  // the team level at which it appears
  Items reward;
  VELK_FIELDS(id, name, description, deed, times, level, reward)
};

struct MissionProgress {
  const Mission* mission;
  MissionState state;
  int done;
};

// In the order of their states. Of the missions that count the same deed, each appears when the one before is claimed.
std::vector<MissionProgress> missionsOf(const Account& account, MissionSet set);

// Hands the reward over. Null, and nothing done, unless the mission is finished.
const Mission* claimMission(Account& account, MissionSet set, int id);

// The states of both sets.
IntArray missionStates(const Account& account);

}  // namespace velk::server
