/*
 * Builds the row of portraits by cloning a hidden model for each hero. fill names the rows by the
 * hero's index in its list, and highlight and refresh find them by that name, so they need indexes
 * from the list last filled in.
 */
#include "hub/heroes/cultivation/HeroStrip.h"

#include <algorithm>

#include "hub/heroes/CultivationPanel.h"
#include "hub/heroes/HeroViews.h"

namespace velk {
namespace {

constexpr int kStripTag = 229;

}  // namespace

void HeroStrip::fill(const std::vector<CNpc>& heroes, const std::function<void(int)>& onChosen) const {
  const Ui model = ui()["paneNpcListOne"].visible(false).touch(false);
  const Ui list = ui()["svXiuxianNpcList"].clearChildren().visible(!heroes.empty()).tag(kStripTag);
  const float pitch = model.width() + 2;
  list.innerWidth(pitch * static_cast<float>(heroes.size()));
  const std::vector<int> party = GameTools::StrToVector(mPanel.user().roleString("Team"));

  for (int index = 0; const CNpc& hero : heroes) {
    const Ui row = model.cloneInto(list, fmt::format("paneNpcListOne{}", index));
    // The handler keeps its own copy of onChosen, as the caller's function may be gone when the
    // row is tapped.
    row.tag(0).position(pitch * static_cast<float>(index), 0).onClick([onChosen, index] { onChosen(index); });
    // Marks the heroes whose id is in the role's team.
    row["imgUp"].visible(std::ranges::count(party, hero.GetAtt(NPC_ATT_HERO_ID)) > 0);
    row["imgNpcListHead"].picture(portraitOf(hero.GetAtt(NPC_ATT_NPC_ID)));
    // Steps the index for the next row, as the range-for has no increment of its own.
    refresh(index++, hero);
  }
}

void HeroStrip::highlight(int index) const {
  const std::string chosen = fmt::format("paneNpcListOne{}", index);
  for (const Ui& row : ui()["svXiuxianNpcList"].children()) {
    row.picture(row.name() == chosen ? "img/ui_244.png" : "img/ui_243.png");
  }
}

void HeroStrip::refresh(int index, const CNpc& hero) const {
  const Ui row = ui()["svXiuxianNpcList"]("paneNpcListOne{}", index);
  row["labelNpcListLv"].text("Lv.{}", hero.GetAtt(NPC_ATT_LEVEL));
  row.showFirst("imgStar{}", kStarCount, starOf(hero) + 1);
}

}  // namespace velk
