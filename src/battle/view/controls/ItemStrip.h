// The row of item cards. The player picks an item and then the hero whose turn it is to take.
#pragma once

#include <vector>

#include "platform/engine/ui/Ui.h"

namespace velk {

class FightScreen;

class ItemStrip {
 public:
  explicit ItemStrip(FightScreen& screen) : mScreen(screen) {}

  void build();
  // Bright and touchable, or grey and not. An item that has run out is never touchable.
  void setUsable(bool usable);
  // No touches, whatever the strip looks like.
  void lock();
  // Touches for every item that is left, whatever the strip looks like: also in automatic play.
  void unlock();
  // The tutorial's only choice.
  Ui offerFirst();

  bool isChoosing() const { return mItemIndex != kNoItem; }
  // An item that does nothing in a fight stays chosen.
  void useOn(int slot);

 private:
  static constexpr int kNoItem = -1;

  void showCount(int index);
  void menuPressItem(int index);
  void showDetail(int index);
  void menuPressItemQuit();
  void choose(int index);

  FightScreen& mScreen;
  std::vector<Ui> mCards;
  int mItemIndex = kNoItem;
};

}  // namespace velk
