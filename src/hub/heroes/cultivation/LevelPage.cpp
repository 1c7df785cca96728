/*
 * Lays out the peaches as buttons and asks for them to be eaten, singly or through the upgrade
 * button. When ask returns true, the stage plays the meal.
 */
#include "hub/heroes/cultivation/LevelPage.h"

#include "hub/heroes/CultivationPanel.h"

namespace velk {

void LevelPage::menuXiuxianSetItemList(const IdCountList& peaches) const {
  // A hidden page is not filled, so the pane must be made visible before this call.
  if (!ui()["paneXiuxian0Down"].visible()) return;
  const Ui list = ui()["svXiuxian0Items"].clearChildren();
  const float width = Ui::pictureSize(CUserData::GetItemImgPath(ITEM_TAOZI)).width;
  for (int k = 0; const IdCount& peach : peaches) {
    // The half width makes room for a button placed by its centre: at a width of 80 the second
    // peach stands at 82 + 40 = 122.
    list.add(makePeach(peach), 2 * k, 2 * k)
        .position((width + 2) * static_cast<float>(k) + width / 2, 14 + list.height() / 2);
    ++k;
  }
  list.innerWidth((width + 2) * static_cast<float>(peaches.size()));
  ui()["labelNoPeaches"].visible(peaches.empty());
  ui()["btnXiuxianUpgrade"].usable(!peaches.empty()).pressEffect().onClick([this] { menuXiuxian0OneKeyCallBack(); });
}

Ui LevelPage::makePeach(const IdCount& peach) const {
  const Ui button = Ui::makeButton(CUserData::GetItemImgPath(peach.id)).name(fmt::format("btnPeach{}", peach.id));
  // The id is copied, since the list that holds the peach may be gone by the time of the tap.
  button.pressEffect().onClick([this, id = peach.id] { menuXiuxian0UseItemCallBack(id); });
  const Ui plate = button.add(Ui::makePanel(), 0, 0).picture("img/ui_255.png").slice({11, 11, 2, 2});
  plate.size(button.width(), 24).position(-button.width() / 2, -button.height() / 2 - 26);
  const Ui count = plate.add(Ui::makeLabel(std::to_string(peach.count), 20)).name("labelCount");
  count.fitWidth(plate.width() - 12).position(plate.center() + Vec2(-4, 4));
  return button;
}

void LevelPage::menuXiuxian0UseItemCallBack(int peach) const {
  if (mPanel.ask(XIUXIAN_USE_ITEM, {{"p2", peach}, {"p3", 1}})) mStage.playMeal();
}

void LevelPage::menuXiuxian0OneKeyCallBack() const {
  if (mPanel.ask(XIUXIAN_ONE_KEY)) mStage.playMeal();
}

}  // namespace velk
