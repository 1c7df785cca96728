/*
 * Shows the fight's items, lets the player choose one and spends it on a hero. menuPressItem
 * stores the choice in mItemIndex and fills in the detail; the hero cards then call useOn, or the
 * quit button drops the choice. Both ways back go through choose, which shows the cards again and
 * reopens those in stock.
 */
#include "battle/view/controls/ItemStrip.h"

#include "battle/rules/Targets.h"
#include "battle/view/FightScreen.h"
#include "core/Sounds.h"
#include "core/ui/Tints.h"

namespace velk {
namespace {

constexpr int kCardCount = 6;

}  // namespace

void ItemStrip::build() {
  const Ui ui = mScreen.stage.layout();
  ui["btnItemQuit"].pressEffect().onClick([this] { menuPressItemQuit(); });
  mCards = ui.numbered("paneItem{}", kCardCount);
  for (int index = 0; index < kCardCount; ++index) {
    mCards[index].onTap([this, index] { menuPressItem(index); });
    if (const IdCount* item = mScreen.battle.items().at(index)) {
      ui("imgItem{}", index).picture(GameTables::GetItemImgPath(item->id));
      ui("labelItemNum{}", index).text(item->count);
    }
    mCards[index].color(mScreen.battle.items().inStock(index) ? kWhite : kGreyedOut);
  }
  choose(kNoItem);
}

void ItemStrip::setUsable(bool usable) {
  mScreen.stage.layout()["paneItems"].color(usable ? kWhite : kGreyedOut);
  for (int index = 0; index < std::ssize(mCards); ++index) {
    mCards[index].touch(usable && mScreen.battle.items().inStock(index));
  }
}

void ItemStrip::lock() {
  for (const Ui& card : mCards) card.touch(false);
}

void ItemStrip::unlock() {
  for (int index = 0; index < std::ssize(mCards); ++index) mCards[index].touch(mScreen.battle.items().inStock(index));
}

Ui ItemStrip::offerFirst() {
  // setUsable lights the strip but also opens each card in stock, so lock follows before the first
  // one alone is activated.
  setUsable(true);
  lock();
  return mCards.front().active(true);
}

void ItemStrip::useOn(int slot) {
  playClick();
  const int index = mItemIndex;
  if (!mScreen.battle.useItem(index, slot)) return;
  showCount(index);
  // Follows the use, because it reopens the cards by the stock that is left.
  choose(kNoItem);
  mScreen.tutorial.onItemUsed();
}

void ItemStrip::showCount(int index) {
  // The index must hold an item; one that has run out keeps its entry with a count of 0.
  const int count = mScreen.battle.items().at(index)->count;
  mCards[index]("labelItemNum{}", index).text(count);
  if (count == 0) mCards[index]("imgItem{}", index).picture("img/ZUI_2.png");
}

void ItemStrip::menuPressItem(int index) {
  if (mScreen.stage.inCutScene() || !Targets::anyHeroLives(mScreen.field())) return;
  playClick();
  if (!mScreen.battle.items().at(index)) return;
  showDetail(index);
  choose(index);
  // During the item lesson this moves the teach step on and opens the pupil's card, which is to
  // receive the item.
  mScreen.tutorial.onItemChosen(mCards[index]);
}

void ItemStrip::showDetail(int index) {
  const Ui ui = mScreen.stage.layout();
  const IdCount held = *mScreen.battle.items().at(index);
  const CItem* item = mScreen.user.item(held.id);
  ui["imgItemDetail"].picture(GameTables::GetItemImgPath(held.id));
  // The user data may have no record of the item; name and description are then left blank.
  ui["labelItemDetailTitle"].text(item ? item->GetName() : "");
  ui["labelItemDetailNum"].text(held.count);
  ui["labelItemDetailDes"].text(item ? item->GetDes() : "");
}

void ItemStrip::menuPressItemQuit() {
  if (mScreen.stage.inCutScene()) return;
  choose(kNoItem);
  // Without the pill the lesson's card takes only a swipe, and its arrow has to say so.
  mScreen.tutorial.pointAtCard();
}

// The detail of a chosen item takes the place of the cards.
void ItemStrip::choose(int index) {
  // Set before the rest, since isChoosing reads it to decide what is shown and hidden below.
  mItemIndex = index;
  const Ui ui = mScreen.stage.layout();
  ui["btnItemQuit"].active(isChoosing());
  for (const Ui& part : ui.all({"labelItemTip", "paneItemCover"})) part.visible(isChoosing());
  for (const Ui& card : mCards) card.visible(!isChoosing());
  if (!isChoosing()) unlock();
}

}  // namespace velk
