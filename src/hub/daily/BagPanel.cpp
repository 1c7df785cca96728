/*
 * Shows the player's items in a scrolling grid and lets them be used. Choosing a tab sends
 * "GetItems" with that tab's number, and RecvItems rebuilds the grid from the answer. Using an
 * item either sends "GetItems" with another number, so the same handler shows the gains and the
 * new list, or stores an after-command and closes the bag.
 */
#include "hub/daily/BagPanel.h"

#include <algorithm>

#include "core/ui/Counts.h"
#include "hub/daily/ItemDetail.h"

namespace velk {
namespace {

// The values index kTabs and complete the button names "btnBag0" to "btnBag3", so the order must
// match both.
enum BagTab : int { kAllTab, kCultivationTab, kPiecesTab, kOtherTab, kTabCount };

struct TabRow {
  int request;  // the "p" of "GetItems"
  // Where the border that marks the chosen tab goes, 136 further right for each tab.
  float markerX;
};
constexpr TabRow kTabs[kTabCount] = {{1, 26}, {5, 162}, {6, 298}, {7, 434}};

// The "p" of the "GetItems" requests that use an item up.
enum Use : int { kJoinPieces = 8, kJoinSouls, kJoinScraps, kOpenPouch };

constexpr CountStyle kCountStyle{20, {8, 4}, {51, 34, 34}};

// The pouch, the dot material and the scraps are matched by id, whatever class the tables give
// them.
BagTab tabOf(int id) {
  const int kind = GameTables::GetItemType(id);
  if (kind == ITEM_CLASS_EXP || kind == ITEM_CLASS_BOOK || id == ITEM_LUCKY_POUCH || id == ITEM_DOT_MATERIAL) {
    return kCultivationTab;
  }
  return kind == ITEM_CLASS_PIECE || kind == ITEM_CLASS_SOUL || id == ITEM_TALISMAN_SCRAP ? kPiecesTab : kOtherTab;
}

// Negative ids or counts and currencies are hidden under every tab, while a count of zero still
// passes.
bool isListed(IdCount held, int tab) {
  if (held.id < 0 || held.count < 0 || GameTables::GetItemType(held.id) == ITEM_CLASS_CURRENCY) return false;
  return tab == kAllTab || tab == tabOf(held.id);
}

}  // namespace

void BagPanel::menuOpenBagCallback() {
  mWorld.SetWorldTouchEnable(false);
  bar().slideOut([this] { EnterBagMenu(); });
}

void BagPanel::EnterBagMenu() {
  if (!enter("btnBagClose")) return;
  for (int tab = 0; tab < kTabCount; ++tab) {
    mUi("btnBag{}", tab).onToggle([this, tab](bool selected) { menuBagTabCallback(tab, selected); });
  }
  mTab = kAllTab;
  LoadItems();
}

void BagPanel::menuBagTabCallback(int tab, bool selected) {
  // Tapping the chosen tab switches its button off, so it is lit again here and no request is
  // sent.
  mUi("btnBag{}", tab).selected(true);
  if (!selected) return;
  mTab = tab;
  LoadItems();
}

void BagPanel::LoadItems() {
  mUi.selectOnly("btnBag{}", kTabCount, mTab);
  mUi["paneBtnBorder"].x(kTabs[mTab].markerX);
  mUi["scrollUiBagList0"].scrollToTop();
  request("GetItems", server().sendGetItems(kTabs[mTab].request));
}

void BagPanel::RecvItems(const NetObjectPtr& reply) {
  user().saveRoleOf(reply);
  user().ShowGains(GameTools::StrToIdCounts(reply->stringOr("Reward")));
  user().ShowHeroGains(GameTools::StrToIdCounts(reply->stringOr("RewardNpc")));
  showItems(GameTools::StrToIdCounts(reply->stringOr("BagList")));
}

void BagPanel::showItems(const IdCountList& items) {
  const Ui list = mUi["scrollUiBagList0"].clearChildren();
  // One picture sets the cell size for all items, which keeps the grid even.
  const Size cell = Ui::pictureSize(GameTables::GetItemImgPath(ITEM_TAOZI));
  // At least one column, since the lines below divide by it. A list 620 wide with cells of 100
  // gives 600 / 100 = 6 columns and a margin of 20 / 7, cut to 2.
  const int columns = std::max(static_cast<int>((list.width() - 20) / std::max(cell.width, 1.f)), 1);
  const int rowHeight = static_cast<int>(cell.height + 10);
  const int margin = static_cast<int>((list.width() - columns * cell.width) / (columns + 1));
  // Counts the items before the filter, so the area is never too short: 13 items in 6 columns give
  // 13 / 6 + 1 = 3 rows. It must be set before the entries are placed, as they hang from its top.
  list.innerHeight(static_cast<float>(rowHeight) * (std::ssize(items) / columns + 1));

  // Counts only the entries shown, so a filtered item leaves no gap.
  int placed = 0;
  for (const IdCount& held : items) {
    if (!isListed(held, mTab)) continue;
    const Ui entry = list.add(Ui::makeButton(GameTables::GetItemImgPath(held.id)), 1).size(cell).pressEffect();
    // With 6 columns, entry 8 lands in column 2 of row 1, both counted from zero.
    entry.position(margin + cell.width / 2 + placed % columns * (margin + cell.width),
                   list.inner().height() - 10 - cell.height / 2 - rowHeight * (placed / columns));
    entry.name(fmt::format("btnItem{}", held.id)).onClick([this, entry, held] { menuLoadItemDetail(entry, held); });
    addCount(entry, held.count, kCountStyle);
    ++placed;
  }
}

void BagPanel::menuLoadItemDetail(const Ui& entry, IdCount held) {
  ShowItemDetail(mUi["paneUiBag"], user(), held, entry.worldPosition(), [this, id = held.id] { menuUseItem(id); });
}

void BagPanel::menuUseItem(int id) {
  const auto use = [&](Use how) { request("GetItems", server().sendGetItems(how, id)); };
  // The two items known by id go first, because the switch below sees only the class.
  if (id == ITEM_TALISMAN_SCRAP) return use(kJoinScraps);
  if (id == ITEM_LUCKY_POUCH) return use(kOpenPouch);
  switch (GameTables::GetItemType(id)) {
    case ITEM_CLASS_PIECE: return use(kJoinPieces);
    case ITEM_CLASS_SOUL: return use(kJoinSouls);
    case ITEM_CLASS_BOOK:
    case ITEM_CLASS_DOT_MATERIAL: return leaveFor(AFTER_CMD_XIUXIAN_DOT, 2);
    case ITEM_CLASS_EXP: return leaveFor(AFTER_CMD_XIUXIAN_LEVEL, 0);
    default: return close();
  }
}

void BagPanel::leaveFor(AfterCmd command, int argument) {
  // Stored before closing, because the hub's next refresh reads the command and opens the page it
  // names.
  user().SetAfterCmd(0, command);
  user().SetAfterCmd(1, argument);
  close();
}

}  // namespace velk
