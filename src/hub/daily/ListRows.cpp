/*
 * Builds the cards that several list panels share, and lays out what stands on them. clearCards
 * has to run before addCard, because a card's position is counted down from the inner height that
 * clearCards sets. An ItemLine is used in order as well: its constructor places the caption, and
 * each add moves the cursor on for the next item.
 */
#include "hub/daily/ListRows.h"

#include <algorithm>

#include "core/CUserData.h"

namespace velk {
namespace {

constexpr int kCardHeight = 213;
constexpr float kCardPitch = 215;
constexpr float kNameIndent = 8;
constexpr float kItemScale = 0.5f;
constexpr float kCountScale = 1.2f;
constexpr float kItemGap = 20;
// Where the items of a line end: inside the card's frame.
constexpr float kLineEnd = 20;

}  // namespace

Ui clearCards(const Ui& list, std::size_t count) {
  return list.clearChildren().bounce().innerHeight(static_cast<float>(count) * kCardPitch);
}

Ui addCard(const Ui& list, int index) {
  const Ui card = Ui::makePanel().picture("img/ui_478.png").slice({111, 111, 1, 1}).size(list.width(), kCardHeight);
  card.name(fmt::format("paneNpcListOne{}", index)).tag(0).touch(true);
  // Index 0 is the topmost card. With an inner height of 645 for three cards, card 0 lies at 430
  // and card 2 at 0.
  return list.add(card).position(0, list.inner().height() - static_cast<float>(index + 1) * kCardPitch);
}

void addEmptyCard(const Ui& list, const CUserData& user) {
  const Ui card = addCard(clearCards(list, 1), 0);
  card.add(Ui::makeLabel(user.text(TEXT_EMPTY_LIST), 28), kCaptionTag, kCaptionTag).outline().position(card.center());
}

Ui addNameBar(const Ui& card, std::string_view picture, Vec2 left, std::string_view name, float lift) {
  const Ui bar = card.add(Ui::makeImage(picture)).anchor(0, 0.5f).position(left);
  const Ui label = bar.add(Ui::makeLabel(name, 28), kCaptionTag, kCaptionTag).name("labelCardName").outline();
  // Leaves one indent free on the left and two on the right.
  label.fitWidth(bar.width() - 3 * kNameIndent).align(Align::Left).anchor(0, 0.5f).position(kNameIndent, lift);
  return bar;
}

Ui makeCardDigits(int number) { return Ui::makeDigits(number, "img/ui_571.png", {30, 40}); }

float actionColumn(const Ui& card) { return card.width() - 95; }

Ui addCardButton(const Ui& card, std::string_view name, std::string_view titlePicture) {
  const Ui button = card.add(Ui::makeButton("img/ui_191.png")).name(name).pressEffect();
  button.add(Ui::makeImage(titlePicture));
  return button.position(actionColumn(card), card.height() * 0.45f);
}

// At least one item is assumed, since add divides by mItemsLeft.
ItemLine::ItemLine(const Ui& card, float x, std::string_view caption, int items)
    : mCard(card), mCursor(x, card.height() * 0.2f), mEnd(card.width() - kLineEnd), mItemsLeft(std::max(items, 1)) {
  mCursor.x += card.add(Ui::makeLabel(caption, 24, kCardInk)).anchor(0, 0.5f).position(mCursor).width();
}

// The cursor is the middle of the item's picture on entry and that of the next one on return. With
// mEnd 580, the cursor at 200, a scaled picture 40 wide and two items left, share is (600 - 180) /
// 2 = 210 and room is 150. Digits 50 wide then move the cursor to 310, and the width they didn't
// need goes to the next item.
void ItemLine::add(int item, int count, std::string_view sign) {
  const Ui image = mCard.add(CUserData::GetItemImg(item)).scale(kItemScale).position(mCursor);
  const float halfImage = image.width() * kItemScale / 2;
  // This item's share of what is left of the line, with the gap after it.
  const float share = (mEnd + kItemGap - (mCursor.x - halfImage)) / static_cast<float>(mItemsLeft);
  mItemsLeft = std::max(mItemsLeft - 1, 1);
  float room = share - 2 * halfImage - kItemGap;
  mCursor.x += halfImage;
  if (!sign.empty()) {
    const Ui mark = mCard.add(Ui::makeImage(sign)).scale(kCountScale);
    const float reach = 4 + mark.width() / 2;
    mark.position(mCursor.x + reach, mCursor.y);
    mCursor.x += 2 * reach;
    room -= 2 * reach;
  }
  const Ui digits = mCard.add(Ui::makeDigits(count, "img/ui_587.png", {10, 18})).anchor(0, 0.5f).scale(kCountScale);
  // The limit is divided by the scale because the digits are enlarged afterwards: a room of 150
  // allows 125 before scaling.
  digits.atMost(std::max(room, 0.f) / kCountScale).position(mCursor);
  mCursor.x += digits.width() * kCountScale + halfImage + kItemGap;
}

}  // namespace velk
