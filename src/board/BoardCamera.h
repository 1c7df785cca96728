// Scrolls the board's map after the party.
#pragma once

#include "board/BoardMap.h"

namespace velk {

// In points a second.
inline constexpr float kWalkSpeed = 200;

class BoardCamera {
 public:
  explicit BoardCamera(const BoardMap& map) : mMap(map) {}

  // Follows a walk onto the cell from the one before it, and says how many seconds that takes.
  float setViewOffsetInDuration(int cell) const;
  // Looks at whoever stands on the point.
  void setViewOffsetInDuration(Vec2 feet, float seconds) const;

 private:
  void scroll(Vec2 feet, float screenY, float seconds) const;

  const BoardMap& mMap;
};

}  // namespace velk
