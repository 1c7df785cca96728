// The large cards that the missions, the defence log and an empty ranking are listed on.
#pragma once

#include "platform/engine/ui/Ui.h"

namespace velk {

class CUserData;

inline constexpr Color kCardInk{131, 77, 41};
inline constexpr int kCaptionTag = 100;

// Empties the list and makes room for `count` cards.
Ui clearCards(const Ui& list, std::size_t count);
Ui addCard(const Ui& list, int index);
// The only card of a list with nothing in it.
void addEmptyCard(const Ui& list, const CUserData& user);

// A ribbon that starts at `left`, with a name on it that lies `lift` above its middle.
Ui addNameBar(const Ui& card, std::string_view picture, Vec2 left, std::string_view name, float lift);
// The large digits of a card.
Ui makeCardDigits(int number);
// The middle of the column at the card's right end, and the button in it.
float actionColumn(const Ui& card);
Ui addCardButton(const Ui& card, std::string_view name, std::string_view titlePicture);

// The line at the foot of a card: a caption and then items with their counts. Each of at most `items` items has an
// equal share of what is left of the card, and a count shrinks to stay in it.
class ItemLine {
 public:
  ItemLine(const Ui& card, float x, std::string_view caption, int items);

  // With a `sign` picture between the item and its count, if one is given.
  void add(int item, int count, std::string_view sign = {});

 private:
  Ui mCard;
  Vec2 mCursor;
  float mEnd;
  int mItemsLeft;
};

}  // namespace velk
