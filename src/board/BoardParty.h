// The player's heroes on the board: where they stand, and how they walk from cell to cell.
#pragma once

#include <functional>
#include <vector>

#include "board/BoardCamera.h"
#include "platform/engine/armature/Armature.h"

namespace velk {

class BoardCells;
class BoardRun;
class CNpc;

class BoardParty {
 public:
  using Callback = std::function<void()>;

  struct WalkEvents {
    Callback onCellReached;  // the leader stands on the last cell's main point, if it goes that far
    Callback onWalkEnd;      // the camera has arrived
  };

  // While `isIdle` says so, standing heroes fidget now and then.
  BoardParty(const BoardRun& run, const BoardMap& map, BoardCells& cells, BoardCamera& camera,
             std::function<bool()> isIdle);

  // Lines the heroes up afresh, the leader on the cell.
  void InitTeam(int cell);
  void walk(int from, int to, WalkEvents events);
  // After an event that kept the leader on the side point. False, and no call, when there is no step to take.
  bool stepIn(int cell, Callback onArrived);

  // Null when the party is empty.
  Handle<Armature> leader() const { return mHeroes.empty() ? nullptr : mHeroes.front().body; }
  // The hero of a formation position, or null.
  Handle<Armature> GetPosHero(int position) const;
  void showAll() const;
  // Leaves the stage to one hero for a while.
  void fadeAllBut(int position) const;

  // The leader's surprise at an event. False, and no call, when there is no leader.
  bool showFace(Callback onFrameHeroFaceEnd) const;
  void removeFace() const;

  // The frame handler of every unit that stands on the board.
  void OnArmAniEnd(Armature& unit, const std::string& event) const;

 private:
  struct Hero {
    Handle<Armature> body;
    int position;
    bool lent;
  };

  void addHero(const CNpc& unit, bool lent, int leaderCell);
  Action routeOf(int slot, int from, int to, const WalkEvents& events);
  void followLeader(int lastCell, const Callback& onWalkEnd);
  void onWalkSetZorder() const;
  bool GetMapPosMoveToCenter(int cell) const;

  const BoardRun& mRun;
  const BoardMap& mMap;
  BoardCells& mCells;
  BoardCamera& mCamera;
  std::function<bool()> mIsIdle;
  std::vector<Hero> mHeroes;  // in walking order
};

}  // namespace velk
