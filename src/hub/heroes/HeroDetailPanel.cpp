/*
 * Fills a pane with one hero's figure, stars, values and skills, reading the unit once and keeping
 * no pointer to it. It uses load rather than enter, and its own close callback instead of close,
 * so the touch of the hub is left alone.
 */
#include "hub/heroes/HeroDetailPanel.h"

#include <utility>

#include "hub/heroes/HeroViews.h"
#include "platform/engine/armature/Armature.h"

namespace velk {

void HeroDetailPanel::ShowNpcDetail(const CNpc* hero) {
  // While the panel is open a second call changes nothing, and the first hero stays on show.
  if (!load()) return;
  mUi.play("In");
  mUi["btnNpcAttClose"].pressEffect();
  for (const Ui& way : mUi.all({"btnNpcAttClose", "paneUiNpcAtt1"})) {
    way.touch(true).onClick([this] { menuNpcAttCloseCallback(); });
  }
  if (!hero) return;

  const int star = starOf(*hero);
  mUi["imgNpcAttTopDragon"].attach(makeHeroArmature(*hero, star, user().GetUiArmScale()));
  mUi["labelNpcAttTopLv"].text("Lv:{}", hero->GetAtt(NPC_ATT_LEVEL));
  mUi["labelNpcAttTopName"].text(hero->GetTemplate().GetName());
  // The boxes count from 0, so star 2 selects boxes 0, 1 and 2.
  for (int i = 0; i < kStarCount; ++i) mUi("cbNpcAttTopStar{}", i).selected(star >= i);
  showValues(*hero);
  for (int i = 0; const SkillSlot& slot : kSkillSlots) {
    mUi("imgNpcAttSkill{}", i).picture("img/skill_{}.png", hero->GetTemplate().GetAtt(slot.skill));
    mUi("labelNpcAttSkillName{}", i).text(skillName(user(), *hero, slot));
    mUi("labelNpcAttSkill{}", i++).text(skillDescription(user(), *hero, slot));
  }
}

void HeroDetailPanel::showValues(const CNpc& hero) {
  for (int attribute = NPC_ATT_ATTACK; attribute <= NPC_ATT_CRIT_RESIST; ++attribute) {
    const Ui label = mUi("labelAtt{}", attribute - NPC_ATT_ATTACK);
    const int value = hero.GetAtt(attribute);
    // These two are held in tenths of a percent, and the division drops the rest: 255 is shown as
    // 25%.
    if (attribute == NPC_ATT_CRIT || attribute == NPC_ATT_HIT) {
      label.text("{}%", value / 10);
    } else {
      label.text(value);
    }
  }
}

// The hub's touch stays as the panel underneath has set it.
void HeroDetailPanel::menuNpcAttCloseCallback() { std::exchange(mUi, {}).remove(); }

}  // namespace velk
