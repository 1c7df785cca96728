/*
 * Fills a freshly loaded panel with the old and the new level, the party's health at each, and
 * what the role record lists under TeamLevelUpReward. The caller adds the panel to the screen and
 * gives its button a handler.
 */
#include "battle/view/result/LevelUpPanel.h"

#include "core/CUserData.h"
#include "core/ui/Counts.h"

namespace velk {
namespace {

constexpr float kSpacing = 1.1f;
constexpr CountStyle kCountStyle{.fontSize = 22, .inset = {4, 4}, .outline = kBrownOutline};
// More would leave the panel.
constexpr std::size_t kMostRewardsInAList = 5;
// One for each level that the result screen shows.
constexpr std::size_t kMostRewardLists = 20;

// Each list is centred on its own, so that the lists of several levels lie over one another.
void showRewards(const Ui& pane, IdCountList items) {
  if (items.size() > kMostRewardsInAList) items.resize(kMostRewardsInAList);
  const int count = static_cast<int>(items.size());
  for (int k = 0; k < count; ++k) {
    const Ui image = pane.add(CUserData::GetItemImg(items[k].id), 2 * k, 2 * k);
    const Size size = image.size();
    // The offsets are symmetric about the middle: three items stand at -1, 0 and 1 steps, two at
    // -0.5 and 0.5. A step is 1.1 image widths.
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
  // Hidden until a reward brings a feature.
  panel["Panel_40_1"].visible(false);

  std::vector<NetObjectPtr> rewards = GameTools::GetSfsObjects(role, "TeamLevelUpReward");
  if (rewards.size() > kMostRewardLists) rewards.resize(kMostRewardLists);
  for (const NetObjectPtr& reward : rewards) {
    showRewards(panel["paneReward"], GameTools::StrToIdCounts(reward->stringOr("ItemList")));
    if (reward->intOr("add") == 1) showFeature(panel, "img/ui_885.png");
    // Both features use the same image, so with both flags set this picture is the one that stays.
    if (reward->intOr("wdd") == 1) showFeature(panel, "img/ui_831.png");
  }
  return panel;
}

}  // namespace velk
