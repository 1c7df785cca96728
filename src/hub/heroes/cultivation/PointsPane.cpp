/*
 * Shows a hero's combat values and lets free points be moved onto attributes before they are sent.
 * wire connects the buttons, show fills the whole pane, and the add, take back and maximum buttons
 * go through allot, which changes the panel's hero itself and redraws with showEdit. Confirming
 * sends the difference between current and base attributes; a reset goes through an alert first.
 */
#include "hub/heroes/cultivation/PointsPane.h"

#include <algorithm>

#include "core/model/Saturate.h"
#include "hub/heroes/CultivationPanel.h"

namespace velk {
namespace {

constexpr int kPointsWorthAReset = 50;

// The growth named here is a template value that multiplies both the level's share and the points'
// share of the preview.
struct PointRule {
  NpcAtt attribute;
  TmplAtt growth;
  float perLevel;
  float perPoint;
  std::string_view growthLabel;
};

constexpr PointRule kRules[] = {
    {NPC_ATT_LI, TMPL_ATT_LI_GROWTH, 0.0001f, 0.001f, "labelNpcAttLi0"},
    {NPC_ATT_TI, TMPL_ATT_TI_GROWTH, 0.001f, 0.0057f, "labelNpcAttTi0"},
    {NPC_ATT_YU, TMPL_ATT_YU_GROWTH, 0.00008f, 0.0047f, "labelNpcAttYu0"},
};

// Current less base: a base of 20 and a current value of 23 mean 3 points not yet confirmed.
int pointsAdded(const CNpc& hero, int attribute) { return sat::sub(hero.GetAtt(attribute), hero.GetMaxAtt(attribute)); }

}  // namespace

int GetValueChange(int attribute, int added, const CNpc& hero) {
  const PointRule* rule = std::ranges::find(kRules, attribute, &PointRule::attribute);
  // The 0 for no points or an attribute without a rule makes showEdit hide the preview.
  if (added <= 0 || rule == std::end(kRules)) return 0;
  const CNpcTemplate& kind = hero.GetTemplate();
  const int perStar = sat::mul(2, kind.GetAtt(TMPL_ATT_GROWTH_STAR));
  // With a base of 100, a star growth of 25 and a star value of 2, the grade is 100 + 2 * 25 * 2 =
  // 200.
  const int grade = sat::add(kind.GetAtt(TMPL_ATT_GROWTH_BASE), sat::mul(perStar, hero.GetMaxAtt(NPC_ATT_STAR)));
  const int growth = kind.GetAtt(rule->growth);
  // This share does not depend on the number of points, but the early return above keeps it out
  // until one is added.
  const float fromLevel = static_cast<float>(sat::mul(hero.GetAtt(NPC_ATT_LEVEL), growth)) * rule->perLevel;
  // For NPC_ATT_LI at level 50 with growth 1000, 10 points at grade 200 give 2000, which the last
  // line scales to 2. With 5 from the level the preview is about 7.
  const float fromPoints = static_cast<float>(sat::mul(added, grade)) * rule->perPoint * static_cast<float>(growth);
  return sat::toInt(fromLevel + fromPoints * 0.001f);
}

void PointsPane::wire() {
  for (const PointRule& rule : kRules) {
    const int attribute = rule.attribute;
    // The buttons are numbered from 0 in the order of the attributes, the value labels by the
    // attribute itself.
    const int digit = attribute - NPC_ATT_LI;
    ui()("btnAddAtt{}", digit).onClick([this, attribute] { menuXiuxianAddAttDot(attribute); });
    ui()("btnDelAtt{}", digit).onClick([this, attribute] { menuXiuxianDelAttDot(attribute); });
    ui()("btnMaxAtt{}", digit).onClick([this, attribute] { menuXiuxianMaxAttDot(attribute); });
  }
  ui()["btnConfrimAdd"].onClick([this] { menuXiuxianConfirmAddDot(); });
  ui()["btnResetAdd"].onClick([this] { menuXiuxianResetAddDot(); });
}

void PointsPane::show(const CNpc& hero) const {
  for (const int attribute : {NPC_ATT_HP, NPC_ATT_ATTACK, NPC_ATT_DEFENCE}) {
    ui()("labelAtt{}", attribute).text(hero.GetMaxAtt(attribute));
  }
  ui()["labelAtt9"].text("{:.2f}", hero.GetMaxAtt(NPC_ATT_STAT9) / 1000.0);
  int allotted = 0;
  for (const PointRule& rule : kRules) {
    ui()[rule.growthLabel].text(hero.GetTemplate().GetAtt(rule.growth));
    allotted = sat::add(allotted, hero.GetAtt(rule.attribute));
  }
  // Exactly 50 points are not enough; the button needs 51.
  ui()["btnResetAdd"].usable(allotted > kPointsWorthAReset);
  showEdit(hero);
}

void PointsPane::showEdit(const CNpc& hero) const {
  const int free = hero.GetAtt(NPC_ATT_FREE_POINTS);
  bool edited = false;
  for (const PointRule& rule : kRules) {
    const int attribute = rule.attribute;
    const int added = pointsAdded(hero, attribute);
    const int gain = GetValueChange(attribute, added, hero);
    ui()("labelAttNpc{}", attribute).text(hero.GetAtt(attribute));
    ui()("labelAtt{}Add", attribute).text("+{}", gain).visible(gain != 0);
    ui()("btnAddAtt{}", attribute - NPC_ATT_LI).usable(free > 0);
    ui()("btnMaxAtt{}", attribute - NPC_ATT_LI).bright(free > 0);
    ui()("btnDelAtt{}", attribute - NPC_ATT_LI).usable(added > 0);
    edited = edited || added > 0;
  }
  ui()["labelAddDotNum"].text(free);
  ui()["btnConfrimAdd"].usable(edited);
}

void PointsPane::allot(int attribute, int points) {
  CNpc* hero = mPanel.hero();
  if (!hero) return;
  const int free = hero->GetAtt(NPC_ATT_FREE_POINTS);
  // With 3 points added and 5 free, the move is held between -3 and 5, so sat::kMax allots all 5.
  // The inner max calls keep the lower bound from passing the upper, which std::clamp does not
  // allow.
  const int moved = std::clamp(points, -std::max(pointsAdded(*hero, attribute), 0), std::max(free, 0));
  hero->SetAtt(attribute, sat::add(hero->GetAtt(attribute), moved));
  // The free points lose what the attribute gains; a negative move gives them back.
  hero->SetAtt(NPC_ATT_FREE_POINTS, sat::sub(free, moved));
  showEdit(*hero);
}

void PointsPane::hidePreviews() const {
  for (const Ui& preview : ui().all({"labelAtt34Add", "labelAtt35Add", "labelAtt36Add"})) preview.visible(false);
}

void PointsPane::menuXiuxianMaxAttDot(int attribute) {
  allot(attribute, sat::kMax);
  mPanel.lesson().onAllPointsAllotted();
}

void PointsPane::menuXiuxianConfirmAddDot() {
  const CNpc* hero = mPanel.hero();
  if (!hero) return;
  hidePreviews();
  // Sends the points added, not the totals; an attribute left alone goes as 0.
  mPanel.ask(XIUXIAN_ADD_POINTS, {{"p2", pointsAdded(*hero, NPC_ATT_LI)},
                                  {"p3", pointsAdded(*hero, NPC_ATT_TI)},
                                  {"p4", pointsAdded(*hero, NPC_ATT_YU)}});
}

void PointsPane::menuXiuxianResetAddDot() const {
  // Only puts the question; the request goes out in reset.
  if (mPanel.hero()) mPanel.alert().ShowAlert(TEXT_RESET_POINTS, ALERT_RESET_POINTS);
}

void PointsPane::reset() {
  // The previews stay when ask returns false.
  if (mPanel.ask(XIUXIAN_RESET_POINTS)) hidePreviews();
}

}  // namespace velk
