// The story dungeons: their boards, monsters and rewards.
#pragma once

#include "localserver/model/Fights.h"

namespace velk::server {

constexpr int kStagesPerIndex = 100;

// The cell events that the server treats by their code; the others are in its tables or only for show.
enum EventCode : int {
  EVENT_TEAM = 40,
  EVENT_PEACH = 108,
  EVENT_COINS = 109,
  EVENT_ANLEI = 400,  // an ambush: a fight that a walk may pass
};

bool stopsWalk(int event);
bool isFight(int event);

struct Encounter {
  std::vector<Band> waves;
  VELK_FIELDS(waves)
};

struct Stage {
  IntArray cells;                   // event codes
  std::map<int, Encounter> fights;  // by cell
  int fightExp = 0;
  std::vector<Drop> drops;  // of every fight
  Items reward;             // of every clear
  Items firstReward;
  std::optional<int> recruit;  // the npc who joins on the first clear
  VELK_FIELDS(cells, fights, fightExp, drops, reward, firstReward, recruit)
};

struct Chapter {
  int scene = 0;
  std::vector<Stage> stages;
  VELK_FIELDS(scene, stages)
};

const std::vector<Chapter>& chapters();

// By chapter x 100 + stage. Null when there is no such stage.
const Stage* findStage(int index);
// The last stage is followed by itself.
int stageAfter(int index);

}  // namespace velk::server
