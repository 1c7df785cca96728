/*
 * Shows the hero one star grade higher with the material this takes, and sends the request.
 * menuXiuxianSetNpcJinjie draws the preview first, then shows or hides the cost by whether a
 * higher grade is left. The price shown is also the one copied into the button's click, so both
 * stay the same until the page is filled again.
 */
#include "hub/heroes/cultivation/StarPage.h"

#include <algorithm>

#include "hub/heroes/CultivationPanel.h"
#include "hub/heroes/HeroViews.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

constexpr float kPlateSize = 95;

// The element and the present star pick the material, the star alone the amount: element 2 at star
// 3 takes 20 of ITEM_STAR_BASE + 203.
IdCount priceOfNextStar(const CNpc& hero) {
  // An element out of range is priced as the nearest valid one.
  const int element = std::clamp(hero.GetTemplate().GetAtt(TMPL_ATT_ELEMENT), 0, ELEM_COUNT - 1);
  const int star = starOf(hero);
  return {ITEM_STAR_BASE + element * 100 + star, star * 5 + 5};
}

}  // namespace

void StarPage::menuXiuxianSetNpcJinjie(const CNpc& hero) const {
  const Ui page = ui()["paneXiuxian3Down"];
  if (!page.visible()) return;
  showNextGrade(hero);
  const bool canRise = starOf(hero) < kLastStar;
  // Cleared at the last star too, or the plate of an earlier hero would stay in it.
  page["imgNeed"].clearChildren().visible(canRise);
  page["labelNeedName"].visible(canRise);
  page["labelLastStar"].visible(!canRise);
  // Material is all that a star costs: it asks for no experience and no level.
  page["labelExp3"].text("{}/{}", 0, 0);
  page["paneNeedExp"].visible(canRise);
  for (const Ui& unasked : page.all({"barExp3", "labelAlertLv", "labelAlertSkillLv"})) unasked.visible(false);
  page["btnJin"].visible(true).usable(canRise);
  // There is no next star to price from here on.
  if (!canRise) return;
  const IdCount price = priceOfNextStar(hero);
  showMaterial(price);
  page["btnJin"].pressEffect().onClick([this, price] { menuXiuxianJinjieSend(price); });
}

void StarPage::showNextGrade(const CNpc& hero) const {
  const Ui page = ui()["paneXiuxian3Down"];
  const int star = starOf(hero);
  // Grades count from 0, so the grade after 1 is shown with three stars.
  page.showFirst("imgNewNpcStar{}", kStarCount, star + 2);

  const Ui holder = page["imgDragon3"].clearNodes();
  // The holder scales its children as well, so its own scale is divided out: 0.6 in a holder at
  // 1.5 gives the figure 0.4.
  const float scale = mPanel.user().GetUiArmScale() / holder.scale().y;
  // At the last star the preview stays at that grade.
  const Ui preview = holder.attach(makeHeroArmature(hero, std::min(star + 1, kLastStar), scale));
  preview.position(0, -preview.height() * scale / 2);

  const CNpcTemplate& kind = hero.GetTemplate();
  page["labelNpcAttLi30"].text(kind.GetAtt(TMPL_ATT_LI_GROWTH));
  page["labelNpcAttTi30"].text(kind.GetAtt(TMPL_ATT_TI_GROWTH));
  page["labelNpcAttYu30"].text(kind.GetAtt(TMPL_ATT_YU_GROWTH));

  // Looks for a skill that opens at exactly the next grade; those opened earlier are not
  // announced. The iterator may be read only if it is not the end.
  const auto opened = std::ranges::find(kSkillSlots, star + 1, &SkillSlot::opensAtStar);
  const bool opensSkill = opened != kSkillSlots.end();
  page["imgNewSkill"].visible(opensSkill)["labelNpcLv_0"].text("Lv:1");
  page["labelNewSkill"].visible(opensSkill).text(opensSkill ? skillName(mPanel.user(), hero, *opened) : "");
}

void StarPage::showMaterial(const IdCount& price) const {
  const Ui need = ui()["imgNeed"];
  const Ui plate = need.add(Ui::makePanel(), 0, 0).picture("img/ui_522.png").slice({15, 15, 2, 2}).touch(true);
  plate.size(kPlateSize, kPlateSize).position(need.width(), need.height() / 2 - kPlateSize);
  plate.add(CUserData::GetItemImg(price.id), 1, 1).position(plate.center()).opacity(160);
  const Ui count = plate.add(Ui::makeLabel("", 26, kBlack), 10, 10).name("labelNeedCount").fitWidth(kPlateSize + 40);
  count.text("{}/{}", mPanel.user().GetItemNum(price.id), price.count).position(kPlateSize / 2, -15);
  ui()["labelNeedName"].text(mPanel.user().itemName(price.id));
}

void StarPage::menuXiuxianJinjieSend(const IdCount& price) const {
  // With too little material the tap sends nothing.
  if (mPanel.user().GetItemNum(price.id) >= price.count) mPanel.ask(XIUXIAN_STAR_UP, {{"p2", price.id}});
}

}  // namespace velk
