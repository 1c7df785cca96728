/*
 * Builds the popup that shows one item and, where makeUseButton gives one, a button to use it.
 * ShowItemDetail lays a screen-sized panel over the parent, sizes a frame from the item's picture
 * and the button, has describe fill in the picture and texts, and adds the button last. The button
 * comes first in the calculation because the frame's height depends on it.
 */
#include "hub/daily/ItemDetail.h"

#include <algorithm>

#include "core/CUserData.h"
#include "hub/frame/Panel.h"

namespace velk {
namespace {

constexpr int kPopupTag = 1000;
constexpr int kWidth = 400;
constexpr int kTextSize = 22;
constexpr int kTextLines = 4;
constexpr Color kNameColor{255, 240, 0};
constexpr Color kTextColor{255, 238, 221};

constexpr int kPiecesToJoin = 20;
constexpr int kScrapsToJoin = 10;
constexpr int kUsableClasses[] = {ITEM_CLASS_PIECE, ITEM_CLASS_BOOK,         ITEM_CLASS_SOUL,
                                  ITEM_CLASS_EXP,   ITEM_CLASS_DOT_MATERIAL, ITEM_CLASS_LUCKY};

bool isPiece(int id) {
  const int kind = GameTables::GetItemType(id);
  return kind == ITEM_CLASS_PIECE || kind == ITEM_CLASS_SOUL;
}

// Empty for an item that the bag has no use for.
Ui makeUseButton(IdCount held) {
  // Items of the classes outside the list get an empty Ui, which ShowItemDetail tests when it
  // works out the height.
  if (std::ranges::count(kUsableClasses, GameTables::GetItemType(held.id)) == 0) return {};
  if (!isPiece(held.id) && held.id != ITEM_TALISMAN_SCRAP) return Ui::makeButton("img/ui_645.png");
  // Pieces and souls need 20 and scraps 10, so 15 pieces give an unusable button while 15 scraps
  // give a usable one.
  const int needed = isPiece(held.id) ? kPiecesToJoin : kScrapsToJoin;
  return Ui::makeButton("img/ui_654.png").dimmedPicture("img/ui_654_2.png").usable(held.count >= needed);
}

Ui addText(const Ui& frame, std::string_view text, Vec2 topLeft) {
  return frame.add(Ui::makeLabel(text, kTextSize, kTextColor), 4, 4).align(Align::Left).anchor(0, 1).position(topLeft);
}

void describe(const Ui& frame, const Ui& image, const GameTables& tables, IdCount held) {
  const Vec2 half = image.size().center();
  const Vec2 centre(20 + half.x, frame.height() - 20 - half.y);
  frame.add(image, 1, 1).position(centre);

  // The top right corner of the picture, 10 further right. With an 80 by 80 picture in a frame 300
  // high, centre is (60, 240) and nameAt is (110, 280), which leaves the name 400 - 16 - 110 = 274
  // of width.
  const Vec2 nameAt = centre + half + Vec2(10, 0);
  const Ui name = frame.add(Ui::makeLabel(tables.itemName(held.id), 30, kNameColor), 3, 3).outline();
  name.fitWidth(kWidth - 16 - nameAt.x).align(Align::Left).anchor(0, 1).position(nameAt);
  if (isPiece(held.id)) addText(frame, fmt::format("{} / {}", held.count, kPiecesToJoin), nameAt - Vec2(0, 35));

  if (const CItem* item = tables.item(held.id)) {
    addText(frame, GameTools::CopyChars(item->GetDes(), GameTools::kAllChars, kTextSize, kWidth - 80, kTextLines, 0),
            centre - half - Vec2(0, 10));
  }
}

}  // namespace

void ShowItemDetail(const Ui& parent, const GameTables& tables, IdCount held, Vec2 point, Ui::Callback onUse) {
  // The earlier popup goes first, so that repeated calls don't stack popups under the same tag.
  const Ui popup = parent.removeChild(kPopupTag).add(Ui::makePanel(kDesignSize), kPopupTag, kPopupTag);
  popup.name("paneItemDetail").touch(true).onTap([popup] { menuHidePane(popup); });

  const Ui image = CUserData::GetItemImg(held.id);
  const Ui button = makeUseButton(held);
  const float height = image.height() + 20 + (button ? 126 + button.height() : 116) + 30;
  const Ui frame = popup.add(Ui::makePanel()).picture("img/ui_471.png").slice({7, 7, 2, 2}).size(kWidth, height);
  // Keeps the frame on the screen: a touch at x = 50 would give -150, which becomes 0.
  frame.position(std::clamp(point.x - kWidth / 2, 0.f, kDesignSize.width - kWidth),
                 std::min(point.y, kDesignSize.height - height));
  describe(frame, image, tables, held);

  button.addTo(frame, 11, 1).name("btnUseItem").position(kWidth / 2, 30 + button.height() / 2).pressEffect();
  button.onClick([popup, onUse = std::move(onUse)] {
    popup.remove();
    onUse();
  });
}

}  // namespace velk
