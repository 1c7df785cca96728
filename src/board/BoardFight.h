// A battle on the board: the clouds that lead into it, its frames and its report.
#pragma once

#include <functional>

#include "battle/view/VantoGUIFight.h"

namespace velk {

class Armature;
class BoardRun;

class BoardFight {
 public:
  using Callback = std::function<void()>;
  enum class Outcome { Running, GoOn, Lost };

  BoardFight(Node& board, const BoardRun& run) : mBoard(board), mRun(run) {}

  void closeClouds(Callback onClosed);
  // False, and no call, when the clouds are gone.
  bool partClouds(Callback onParted);
  void removeClouds();

  // The battle is the board's sibling, and the board is hidden while it lasts.
  void open();
  // One frame. Once the outcome is known the battle is gone.
  Outcome drive();
  void remove();

  void showScore();
  void showRank(const NetObjectPtr& reply) const;

 private:
  void report();

  Node& mBoard;
  const BoardRun& mRun;
  Handle<Armature> mClouds;
  Handle<VantoGUIFight> mFight;
  bool mAwaitsScore = false;
};

}  // namespace velk
