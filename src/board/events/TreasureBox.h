// A chest that springs open and throws out bags, each of which the player taps for a peach.
#pragma once

#include <array>

#include "platform/engine/ui/Ui.h"

namespace velk {

class BoardHud;
class Layer;

class TreasureBox {
 public:
  static constexpr int kBagCount = 5;

  TreasureBox(Layer& board, const BoardHud& hud) : mBoard(board), mHud(hud) {}

  // `layout` is the box's own, already on screen. `onEmptied` is called when the last peach has reached the HUD.
  void open(const Ui& layout, Ui::Callback onEmptied);

 private:
  void callEventBoxAniEnd();
  void throwBag(int bag);
  void onFrameEventBoxOpen(int bag);
  void menuPressEventBoxBagCallback(int bag);
  void flyPeach(Vec2 from);
  void onFrameEventAniEnd();
  Vec2 placeInPanel(int bag) const;

  Layer& mBoard;
  const BoardHud& mHud;
  Ui mLayout;
  Ui::Callback mOnEmptied;
  enum class BagState { Hidden, Flying, Landed, Opened };
  std::array<BagState, kBagCount> mBags{};
  int mBagsThrown = 0;
  int mBoxOpened = 0;
};

}  // namespace velk
