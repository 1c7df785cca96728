/*
 * Fills the shop's two lists with cards. fillPacks and fillGoods each clear their list, size it
 * for the new row count, then build the cards on a common base and add figures and a press
 * handler. The height has to be set before the first card goes in, because cards are placed
 * downwards from it. Both leave the list inactive, so the caller must turn on the one to be shown.
 */
#include "hub/shop/ShopCards.h"

#include <algorithm>

#include "core/CUserData.h"
#include "core/ui/Counts.h"

namespace velk {
namespace {

constexpr int kColumns = 3;
constexpr float kRowGap = 10;
constexpr float kPlateHeight = 26;
constexpr float kPlateMargin = 10;
constexpr int kFirstPackPicture = 455;
constexpr int kLastPackPicture = 460;
constexpr std::string_view kCardPicture = "img/ui_253.png";
constexpr std::string_view kIngotPicture = "img/ui_124.png";

float cardHeight() { return 1.2f * Ui::pictureSize(kCardPicture).height; }
// The plate's lower edge, measured from the card's centre: on a card 120 high it is 10 - 60 = -50.
float plateY() { return kPlateMargin - cardHeight() / 2; }

void clearFor(const Ui& list, int cards) {
  // Rounds up, so 7 cards take (7 + 2) / 3 = 3 rows and an empty reply takes none.
  const int rows = (cards + kColumns - 1) / kColumns;
  list.active(false).clearChildren().innerHeight(rows * (cardHeight() + kRowGap));
}

Ui addCard(const Ui& list, int index, const Ui& picture) {
  const Ui card =
      list.add(Ui::makeButton(kCardPicture)).pressEffect().size((list.width() - 30) / kColumns, cardHeight());
  // Index 4 is column 1 of row 1: its centre lies at 1.5 / 3 of the list's width, one and a half
  // row steps below the top.
  card.position((index % kColumns + 0.5f) * list.width() / kColumns,
                list.inner().height() - (card.height() + kRowGap) * (index / kColumns + 0.5f));
  const Ui plate = card.add(Ui::makePanel(), 3).picture("img/ui_255.png").slice({10, 10, 4, 4}).opacity(200);
  plate.size(card.width() - 2 * kPlateMargin, kPlateHeight).position(-plate.width() / 2, plateY());
  card.add(Ui::makeImage("img/ui_254.png"));
  card.add(picture);
  return card;
}

void addAmount(const Ui& card, const Ui& sign, int amount, float scale) {
  addFigure(card, {0, card.height() / 2 - 25}, sign, kAmountDigits.make(amount).scale(scale));
}

void addPrice(const Ui& card, std::string_view currency, int price) {
  addFigure(card, {0, plateY() + kPlateHeight / 2}, Ui::makeImage(currency).scale(0.5f),
            kPriceDigits.make(price).scale(0.4f));
}

}  // namespace

void fillPacks(const Ui& list, const std::vector<NetObjectPtr>& rows, const std::function<void(RechargePack)>& onPick) {
  const int count = static_cast<int>(rows.size());
  clearFor(list, count);
  for (int i = 0; i < count; ++i) {
    const RechargePack pack{i, rows[i]->getInt("Num"), rows[i]->getInt("Present"), rows[i]->getInt("Price")};
    // Pictures run out after the sixth row: rows 5 and 6 both get 460.
    const Ui heap = Ui::makeImage(fmt::format("img/ui_{}.png", std::min(kFirstPackPicture + i, kLastPackPicture)));
    // The handler holds its own copy of the pack, so the reply's rows need not outlive this call.
    const Ui card = addCard(list, i, heap).name(fmt::format("btnPack{}", i)).onClick([=] { onPick(pack); });
    addAmount(card, Ui::makeImage(kIngotPicture).scale(0.8f), pack.ingots, 0.6f);
    addPrice(card, "img/ui_446.png", pack.price / 100);
  }
}

void fillGoods(const Ui& list, const std::vector<NetObjectPtr>& rows, const GameTables& tables,
               const std::function<void(ShopGoods)>& onPick) {
  const int count = static_cast<int>(rows.size());
  clearFor(list, count);
  for (int i = 0; i < count; ++i) {
    const NetObject& row = *rows[i];
    const ShopGoods goods{i, row.getInt("Id"), row.getInt("Item"), row.getInt("Num"), row.getInt("Price")};
    // The card's picture is the bundle's own icon; the small one beside the amount is that of the
    // item inside.
    const Ui card = addCard(list, i, CUserData::GetItemImgIco(goods.id));
    card.name(fmt::format("btnGoods{}", i)).onClick([=] { onPick(goods); });
    const Ui name = card.add(Ui::makeLabel(tables.itemName(goods.item), 22), 30).outline();
    name.fitWidth(card.width() - 2 * kPlateMargin).align(Align::Center);
    name.anchor(0.5f, 0).position(0, plateY() + kPlateHeight + 4);
    addAmount(card, CUserData::GetItemImgIco(goods.item).scale(0.5f), goods.count, goods.count > 999 ? 0.5f : 0.7f);
    addPrice(card, kIngotPicture, goods.price);
  }
}

}  // namespace velk
