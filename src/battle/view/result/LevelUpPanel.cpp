#include "battle/view/result/LevelUpPanel.h"

#include "core/CUserData.h"
#include "core/ui/Counts.h"

namespace velk {
namespace {

constexpr float kSpacing = 1.1f;
constexpr CountStyle kCountStyle{.fontSize = 22, .inset = {4, 4}, .outline = kBrownOutline};

void showRewards(const Ui& pane, const IdCountList& items) {
  const int count = static_cast<int>(items.size());
  for (int k = 0; k < count; ++k) {
    const Ui image = pane.add(CUserData::GetItemImg(items[k].id), 2 * k, 2 * k);
    const Size size = image.size();
    image.position(pane.width() / 2 + (k - (count - 1) / 2.f) * size.width * kSpacing, -size.height * 0.6f);
    addCount(image, items[k].count, kCountStyle);
  }
}

void showFeature(const Ui& panel, std::string_view picture) {
  panel["imgNew"].picture(picture);
  panel["Panel_40_1"].visible(true);
}

}  // namespace

Ui createLevelUpPanel(int oldLevel, const NetObjectPtr& role) {
  const Ui panel = Ui::load("ui/uiTeamUpgrade/uiTeamUpgrade.json");
  panel["labelOldLv"].text(oldLevel);
  panel["labelNowLv"].text(oldLevel + 1);
  panel["labelOldHp"].text(GameTools::GetTeamHpMax(oldLevel));
  panel["labelNowHp"].text(GameTools::GetTeamHpMax(oldLevel + 1));
  panel["Panel_40_1"].visible(false);

  // The rewards of several levels share one row, so that none covers another.
  IdCountList items;
  for (const NetObjectPtr& reward : GameTools::GetSfsObjects(role, "TeamLevelUpReward")) {
    for (const IdCount& item : GameTools::StrToIdCounts(reward->stringOr("ItemList"))) {
      GameTools::mergeIdCount(items, item);
    }
    if (reward->intOr("add") == 1) showFeature(panel, "img/ui_885.png");
    if (reward->intOr("wdd") == 1) showFeature(panel, "img/ui_831.png");
  }
  showRewards(panel["paneReward"], items);
  return panel;
}

}  // namespace velk
