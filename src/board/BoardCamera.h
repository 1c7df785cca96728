// Scrolls the board's map after the party.
#pragma once

#include "board/BoardMap.h"

namespace velk {

// In points a second.
inline constexpr float kWalkSpeed = 200;

class BoardCamera {
 public:
  explicit BoardCamera(const BoardMap& map) : mMap(map) {}

  void startWalk(int cell) { mCursor = cell; }
  // The cell to which it has followed the leader.
  int cursor() const { return mCursor; }
  // Follows the walk one cell further, and says how many seconds that takes.
  float setViewOffsetInDuration();
  // Looks at whoever stands on the point.
  void setViewOffsetInDuration(Vec2 feet, float seconds) const;

 private:
  void scroll(Vec2 feet, float screenY, float seconds) const;

  const BoardMap& mMap;
  int mCursor = 0;
};

}  // namespace velk
