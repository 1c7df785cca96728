// One walk over a board, in a story dungeon or in a rival's stronghold. It is saved, so it can be resumed.
#pragma once

#include "localserver/Request.h"
#include "localserver/model/Dungeons.h"

namespace velk::server {

constexpr int kDieFaces = 6;
constexpr int kFullSp = 100;

// What the board has done to the hero in one place.
struct Condition {
  int sp = 0;
  std::array<int, 3> percents{100, 100, 100};  // of attack, health and defence
  VELK_FIELDS(sp, percents)
};

struct Run {
  static constexpr char kKey[] = "run";

  IntArray cells;  // event codes; none when the player is on no board
  int stage = 0;
  int rival = 0;  // the account that is raided, 0 in a story dungeon
  int cell = 0;
  bool eventDone = false;
  bool ended = false;
  int die = 1;
  int target = 0;  // the place of the hero whom the cell's effect strikes
  Items drops;     // of the cell's fight
  std::map<int, Condition> conditions;
  bool charged = false;  // the next fight starts with full special points
  int fallen = 0;
  // The end screen's.
  int stars = 0;
  int score = 0;
  Items reward;
  VELK_FIELDS(cells, stage, rival, cell, eventDone, ended, die, target, drops, conditions, charged, fallen, stars,
              score, reward)

  bool isRaid() const { return rival != 0; }
  bool isUnderWay() const { return !cells.empty() && !ended; }
  bool isAtLastCell() const { return cell + 1 >= std::ssize(cells); }
  int event() const;

  // How far a throw carries the party: never past a stop cell or the end.
  int stepsFor(int thrown) const;
};

// The party on the board as the client is to see it; in a story dungeon with the lent hero last.
Party partyOnBoard(const Account& account);

// The role record with the board in it.
NetObjectPtr boardRecord(Game& game, const Account& account);

}  // namespace velk::server
