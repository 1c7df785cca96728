/*
 * Handles the page on which books are put into a hero's slots. A slot's attribute holds a book's
 * id when it is 0 or more, and a value below kEmptyDot means the slot is locked. mBookInHand links
 * the two halves of the page: pressing a book in the list sets it, and it decides whether a slot's
 * press places that book or shows the one inside. Placing and taking out are only asked for
 * through mPanel; menuXiuxianSetNpcDot redraws the slots from a hero's attributes.
 */
#include "hub/heroes/cultivation/BookPage.h"

#include "core/Sounds.h"
#include "core/model/TextLayout.h"
#include "core/ui/Counts.h"
#include "hub/heroes/CultivationPanel.h"
#include "hub/heroes/HeroViews.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

constexpr int kSlotForSale = -2;
constexpr int kColumns = 5;
// Texts and alerts for opening slots are numbered in the attributes' order, so a fixed offset
// converts one to the other: NPC_ATT_DOT5 gives TEXT_OPEN_DOT3 + 2.
constexpr int kAttributeToTitleRow = TEXT_OPEN_DOT3 - int{NPC_ATT_DOT3};
constexpr int kAttributeToAlertId = ALERT_UNLOCK_DOT3 - int{NPC_ATT_DOT3};

int bookIn(const CNpc& hero, int slot) { return hero.GetAtt(NPC_ATT_DOT0 + slot); }

}  // namespace

void BookPage::wire() {
  for (int slot = 0; slot < kDotCount; ++slot) {
    ui()("cbDot{}", slot).onToggle([this, slot](bool) { menuXiuxianDotCallback(slot); });
  }
  ui()["btnDotOpen"].pressEffect().onClick([this] { menuXiuxianDotOpen(); });
}

void BookPage::menuXiuxianSetNpcDot(const CNpc& hero) {
  // The chosen book and the tip are dropped before the visibility check, so neither lingers when
  // another page is in front.
  mBookInHand = kNone;
  HideXiuxianDotJingShuBookDetail();
  const Ui page = ui()["paneXiuxian2Down"];
  if (!page.visible()) return;
  for (int slot = 0; slot < kDotCount; ++slot) {
    const int book = bookIn(hero, slot);
    // An empty slot takes touches too, as a book can be put there; a locked one doesn't.
    page("cbDot{}", slot).selected(false).touch(book >= kEmptyDot);
    page("btnDotLock{}", slot).active(book < kEmptyDot);
    const Ui cover = page("imgDotItem{}", slot).visible(book >= 0);
    if (book >= 0) cover.picture(CUserData::GetItemImgPath(book));
  }
}

void BookPage::menuXiuxianDotOpen() const {
  const CNpc* hero = mPanel.hero();
  if (!hero) return;
  const CUserData& user = mPanel.user();
  for (int attribute = NPC_ATT_DOT0; attribute <= NPC_ATT_DOT6; ++attribute) {
    if (hero->GetAtt(attribute) != kSlotForSale) continue;
    const Ui price = makePriceTag(ITEM_DOT_MATERIAL, CUserData::GetXiuxianDotUnlockPrice(attribute));
    // Returns at the first slot for sale, so one slot is offered at a time. The alert for all
    // slots open is reached only when none is for sale.
    return mPanel.alert().ShowAlert(user.text(TEXT_SPEND), user.text(attribute + kAttributeToTitleRow), price,
                                    mPanel.heroIndex(), attribute + kAttributeToAlertId);
  }
  mPanel.alert().ShowAlert(TEXT_ALL_DOTS_OPEN);
}

void BookPage::menuXiuxianDotSetItemList(const IdCountList& books) {
  const Ui list = ui()["svDotItemList"].clearChildren();
  ui()["labelNoBooks"].visible(books.empty());
  if (books.empty()) return;
  const int count = static_cast<int>(books.size());
  const float pitch = Ui::pictureSize(CUserData::GetItemImgPath(books.front().id)).height + 10;
  // 7 books in 5 columns make 7 / 5 + 1 = 2 rows.
  const Size inner = list.innerHeight(static_cast<float>(count / kColumns + 1) * pitch).inner().size();

  for (int j = 0; const IdCount& book : books) {
    const Ui cover = addCount(CUserData::GetItemImg(book.id), book.count, {20, {4, 4}, kBrownOutline});
    // The z order falls along the list, so an earlier cell lies over a later one: of 7 books the
    // first gets 14 and the last 2.
    const Ui cell =
        list.add(Ui::makePanel(cover.size()), 2 * (count - j), 2 * j).name(fmt::format("paneBook{}", book.id));
    cell.add(cover).position(cell.center());
    // Heights count from the bottom, so rows are subtracted from the inner height. With a pitch of
    // 90 and a height of 180, the book at j 7 stands in column 2 at y 0.
    cell.position(inner.width / kColumns * static_cast<float>(j % kColumns),
                  inner.height - pitch * static_cast<float>(j / kColumns + 1));
    cell.touch(true).onPress([this, id = book.id] { menuXiuxianDotPressItem(id); });
    ++j;
  }
}

void BookPage::menuXiuxianDotPressItem(int book) {
  playClick();
  const CNpc* hero = mPanel.hero();
  if (!hero) return;
  mBookInHand = book;
  ShowXiuxianDotJingShuBookDetail(kNone, book);
  for (int slot = 0; slot < kDotCount; ++slot) {
    // Marks every unlocked slot, filled or empty, as a possible place for the chosen book.
    if (bookIn(*hero, slot) >= kEmptyDot) ui()("cbDot{}", slot).selected(true).touch(true);
  }
  mPanel.lesson().onBookChosen();
}

void BookPage::menuXiuxianDotCallback(int slot) {
  playClick();
  // The press itself toggled a box, and choosing a book may have marked several; kNone unmarks
  // them all.
  ui().selectOnly("cbDot{}", kDotCount, kNone);
  HideXiuxianDotJingShuBookDetail();
  // A book in hand takes precedence: the slot's press asks to place it, even if the slot already
  // holds another.
  if (mBookInHand != kNone) {
    mPanel.ask(XIUXIAN_PUT_BOOK, {{"p2", mBookInHand}, {"p3", slot}});
  } else if (const CNpc* hero = mPanel.hero()) {
    ShowXiuxianDotJingShuBookDetail(slot, bookIn(*hero, slot));
  }
}

void BookPage::menuPressXiuxianDotJingShuUnload(int slot) const { mPanel.ask(XIUXIAN_TAKE_BOOK, {{"p2", slot}}); }

void BookPage::ShowXiuxianDotJingShuBookDetail(int slot, int book) const {
  const CItem* item = mPanel.user().item(book);
  if (!item) return;
  const Ui tip = ui()["paneDotTip"].visible(true);
  // kNone means the book was pressed in the list, where there is nothing to take out, so the
  // button is hidden.
  tip["btnDotTipUnload"].active(slot != kNone).pressEffect().onClick([this, slot] {
    menuPressXiuxianDotJingShuUnload(slot);
  });
  tip["imgDotTipIco"].picture(CUserData::GetItemImgPath(book));
  tip["labelDotTipTitle"].text(item->GetName());
  tip["labelDotTipDes"].text(GameTools::CopyChars(item->GetDes(), GameTools::kAllChars, 20, 440, 4, 0));
}

void BookPage::HideXiuxianDotJingShuBookDetail() const {
  ui()["paneDotTip"].visible(false)["btnDotTipUnload"].touch(false);
}

void BookPage::playOn(int slot, std::string_view effect) const {
  // A slot outside the range is ignored, so a caller may pass kNone when that lies outside it.
  if (slot >= 0 && slot < kDotCount) ui()("cbDot{}", slot).attach(makeEffect(effect), 1);
}

}  // namespace velk
