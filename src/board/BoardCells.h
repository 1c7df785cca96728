// The objects that stand on a board's cells.
#pragma once

#include <vector>

#include "board/map/CellObject.h"

namespace velk {

class BoardMap;
class BoardRun;

struct BoardCell : CellObject {
  int mCode = 0;          // as it was when the board was built
  int mCellLeader = -1;   // the npc id of the enemy that stands here
  bool mCellDig = false;  // there is nothing left to dig up
  bool mHoldsParty = false;
};

class BoardCells {
 public:
  // `onIdleFrame` hears the frame events of a visiting party's members.
  BoardCells(const BoardRun& run, const BoardMap& map, Armature::FrameHandler onIdleFrame);

  // One cell for each that both the server and the map know. Those after `position` stay hidden until `dropIn`.
  void build(int position);
  void dropIn(int position);

  int size() const { return static_cast<int>(mCells.size()); }
  // The index must be below `size`.
  BoardCell& operator[](int index) { return mCells[index]; }

 private:
  void place(int index);
  void placeEventArmature(int index, int code, Vec2 point);
  void placeEnemy(int index, Vec2 point, bool withCaptive);
  void placeAmbush(int index, Vec2 point);
  void placeParty(int index, Vec2 point);

  const BoardRun& mRun;
  const BoardMap& mMap;
  Armature::FrameHandler mOnIdleFrame;
  std::vector<BoardCell> mCells;
};

}  // namespace velk
