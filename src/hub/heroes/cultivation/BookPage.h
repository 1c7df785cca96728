// The page of a hero's seven book slots and the books in the bag.
#pragma once

#include "hub/heroes/cultivation/CultivationPart.h"

namespace velk {

class BookPage : public CultivationPart {
 public:
  using CultivationPart::CultivationPart;

  void wire();
  // Also forgets the book in hand.
  void menuXiuxianSetNpcDot(const CNpc& hero);
  void menuXiuxianDotSetItemList(const IdCountList& books);

  void playUnlock(int slot) const { playOn(slot, "ani/aniUiXiuxianItem1"); }
  void playPutIn(int slot) const { playOn(slot, "ani/aniUiXiuxianItem0"); }

 private:
  static constexpr int kNone = -1;

  void menuXiuxianDotOpen() const;
  void menuXiuxianDotPressItem(int book);
  void menuXiuxianDotCallback(int slot);
  void menuPressXiuxianDotJingShuUnload(int slot) const;
  // A book in a slot can be taken out; one in the bag has the slot kNone.
  void ShowXiuxianDotJingShuBookDetail(int slot, int book) const;
  void HideXiuxianDotJingShuBookDetail() const;
  void playOn(int slot, std::string_view effect) const;

  // The book of the bag that the next slot tapped is to take.
  int mBookInHand = kNone;
};

}  // namespace velk
