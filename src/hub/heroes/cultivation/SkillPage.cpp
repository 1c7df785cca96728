/*
 * Fills a row for each entry of kSkillSlots and handles the tap on its upgrade button. showSkill
 * works out lock, level and price together and binds the price into the click, so a row has to be
 * shown again after its level changes.
 */
#include "hub/heroes/cultivation/SkillPage.h"

#include "hub/heroes/CultivationPanel.h"
#include "hub/heroes/HeroViews.h"

namespace velk {
namespace {

// Levels are stored from 0 and shown from 1.
constexpr int kLastSkillLevel = 49;

}  // namespace

void SkillPage::menuXiuxianSetNpcSkill(const CNpc& hero) const {
  // Fills nothing while the page is hidden, so the pane has to be shown first.
  if (!ui()["paneXiuxian1Down"].visible()) return;
  for (int index = 0; index < std::ssize(kSkillSlots); ++index) showSkill(hero, index);
}

void SkillPage::showSkill(const CNpc& hero, int index) const {
  const Ui page = ui()["paneXiuxian1Down"];
  const CUserData& user = mPanel.user();
  const SkillSlot& slot = kSkillSlots[index];
  const int id = hero.GetTemplate().GetAtt(slot.skill);
  const int level = hero.GetAtt(slot.level);
  const int shown = skillLevel(hero, slot);
  // A skill that opens at star 2 is locked at grades 0 and 1.
  const bool locked = starOf(hero) < slot.opensAtStar;
  page("imgSkillIco{}", index).picture("img/skill_{}.png", id).shader(locked ? Shader::Gray : Shader::Color);
  page("labelSkill{}Title", index).text(skillName(user, hero, slot));
  page("labelSkill{}Lv", index).text("Lv:{}", locked ? 1 : shown);
  page("labelSkill{}Des", index).text(skillDescription(user, hero, slot));
  // The first row is left out, so no paneSkillLock0 is looked up.
  if (index > 0) page("paneSkillLock{}", index).visible(locked).enabled(locked);

  // A stored level of 48 can rise once more, to 49.
  const bool canRise = !locked && level < kLastSkillLevel;
  const int price = CUserData::GetSkillUpgradePrice(shown);
  page("labelSkill{}Next", index).text(skillNextLevel(user, hero, slot)).visible(canRise);
  page("labelSkillMoney{}", index).text(price).visible(canRise);
  page("imgSkillMoney{}", index).visible(canRise);
  page("btnSkill{}Upgrade", index).visible(!locked).usable(canRise).pressEffect().onClick([this, index, price] {
    menuXiuxianSkillUpgrade(index, price);
  });
}

void SkillPage::menuXiuxianSkillUpgrade(int index, int price) const {
  // Coins equal to the price are enough; with fewer, the shop's alert takes the place of the
  // request.
  if (mPanel.user().GetItemNum(ITEM_TONGQIAN) < price) {
    mPanel.alert().ShowAlert(TEXT_NO_COINS, ALERT_SHOP_COINS);
  } else {
    // The skills' operations follow one another, so index 2 asks for XIUXIAN_RAISE_SKILL0 + 2.
    mPanel.ask(XIUXIAN_RAISE_SKILL0 + index);
  }
  // Reported in both cases, so that a lack of coins does not hold up the lesson.
  mPanel.lesson().onSkillTried();
}

}  // namespace velk
