/*
 * Puts the selected hero's figure on the stage, fills in the summary and plays effects on the
 * figure. stand attaches the figure under kBodyTag and body() finds it again by that tag, so stand
 * has to come before a press or an effect. showSummary sets the experience bar that playLevelUp
 * animates.
 */
#include "hub/heroes/cultivation/HeroStage.h"

#include <algorithm>

#include "core/Sounds.h"
#include "core/model/Saturate.h"
#include "hub/heroes/CultivationPanel.h"
#include "hub/heroes/HeroViews.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

constexpr int kBodyTag = 0;
constexpr int kMealTag = 100;
constexpr int kRiseTag = 110;
constexpr std::string_view kElementBadges[ELEM_COUNT] = {"img/ui_966.png", "img/ui_967.png", "img/ui_968.png",
                                                         "img/ui_969.png", "img/ui_970.png"};

}  // namespace

Ui HeroStage::body() const { return ui()["paneArm"].child(kBodyTag); }

void HeroStage::stand(const CNpc& hero) const {
  // The old figure goes first, so that body() can't find it in place of the new one.
  const Ui pane = ui()["paneArm"].removeChild(kBodyTag);
  const auto body = pane.attach(makeHeroArmature(hero, starOf(hero), mPanel.user().GetUiArmScale()), 0, kBodyTag);
  body->setPosition(pane.width() / 2, 0);
  pane.touch(true).onPress([this] { menuXiuxianPressNpc(); });
}

void HeroStage::menuXiuxianPressNpc() const {
  playClick();
  if (Armature* hero = body().as<Armature>()) hero->play(kCheer);
}

void HeroStage::showSummary(const CNpc& hero) {
  const Ui pane = ui()["paneXiuxianUp"];
  const int element = hero.GetTemplate().GetAtt(TMPL_ATT_ELEMENT);
  // An element outside the table leaves the badge as it was.
  if (element >= 0 && element < ELEM_COUNT) pane["imgNpcWx"].picture(kElementBadges[element]);
  pane["labelNpcName"].text(hero.GetTemplate().GetName());
  pane.showFirst("imgNpcStar{}", kStarCount, starOf(hero) + 1);
  const int level = hero.GetAtt(NPC_ATT_LEVEL);
  pane["labelNpcLv"].text("Lv:{}", level);

  const int exp = hero.GetAtt(NPC_ATT_EXP);
  const int need = GameTools::GetLevelExp(level);
  const int percent = std::clamp(sat::percent(exp, need), 0, 100);
  // A GrowExp timer still running would go on adding to the percent set below.
  stopGrowing();
  pane["labelExp"].text("{}/{}", exp, need);
  pane["barExp"].visible(percent >= 1).percent(percent);
  ui()["labelAllItemExp"].text(exp);
}

void HeroStage::playMeal() const {
  body().attach(makeEffect("ani/aniUiXiuxianItem0"), kMealTag, kMealTag)->setPosition(0, body().height() / 2);
  Audio::playEffect("sound/s61_4.mp3");
}

void HeroStage::playRise() const {
  body().attach(makeEffect("ani/aniNpcTx12"), kRiseTag, kRiseTag)->setScale(2);
  Audio::playEffect("sound/s51_1.mp3");
}

void HeroStage::playLevelUp() {
  playRise();
  // Read before the bar is emptied, because this is the amount GrowExp has to add back.
  mExpGrow = ui()["barExp"].percent();
  ui()["barExp"].percent(0);
  mTimers.every("GrowExp", 0.03f, [this] { GrowExp(); });
}

void HeroStage::GrowExp() {
  const Ui bar = ui()["barExp"];
  // From 50 up a step is a tenth of the rest, below that 4 at most. A rest of 80 shrinks by 8, 7,
  // 6, 5 and 5 to 49, then by twelve fours and a last 1. The min makes it land exactly on 0, which
  // stops the timer.
  const int step = mExpGrow >= 50 ? mExpGrow / 10 : std::min(mExpGrow, 4);
  bar.percent(bar.percent() + step);
  mExpGrow -= step;
  if (mExpGrow == 0) stopGrowing();
}

}  // namespace velk
