// What the leader picks up: things on the road, items on their cells, and whatever the spade turns up.
#pragma once

#include <functional>

#include "platform/engine/scene/Node.h"

namespace velk {

class BoardCells;
class BoardHud;
class BoardMap;
class BoardParty;
class BoardRun;
class Particles;

// On the board, above its touch group.
inline constexpr int kFlyingItemZ = 12000;

class Pickups {
 public:
  using Callback = std::function<void()>;

  Pickups(Node& board, const BoardRun& run, const BoardMap& map, BoardCells& cells, const BoardParty& party,
          const BoardHud& hud);

  // At the end of a walk. Most cells have nothing of this kind.
  void EatBall(int cell);
  // The cell's item flies up and bursts.
  void takeItem(int cell, Callback onTaken);

  // The digger stands in for the leader while the hole grows; `finishDigging` puts the find on the cell.
  void startDigging(int cell, Callback onDug);
  void finishDigging(int cell);

 private:
  Action flyUp(Node& item, const Handle<Particles>& burst, float height, int itemId, int count);
  void onEatBallEffect(Particles& burst, int itemId, int count) const;

  Node& mBoard;
  const BoardRun& mRun;
  const BoardMap& mMap;
  BoardCells& mCells;
  const BoardParty& mParty;
  const BoardHud& mHud;
  Handle<Node> mFlyNode;
  Handle<Node> mDigArmature;
};

}  // namespace velk
