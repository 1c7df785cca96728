/*
 * Shows health as the playback reaches it, starting from the number on the label rather than from
 * the unit's health in the rules. reset fills the widgets for a new unit, and PlayActionHpBar then
 * applies each change to the number shown. build must run first, since it looks up the widgets
 * that the other methods use.
 */
#include "battle/view/stage/HealthBars.h"

#include <algorithm>

#include "battle/view/FightScreen.h"
#include "core/model/Saturate.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

constexpr int kFading = 2;  // an action's tag

int barPercent(int health, int maximum) {
  // A maximum of zero gives an empty bar instead of a division by zero.
  return maximum == 0 ? 0 : sat::toInt(static_cast<float>(health) * 100 / static_cast<float>(maximum));
}

}  // namespace

void HealthBars::build() {
  const Ui ui = mScreen.stage.layout();
  for (int slot : kAllSlots) {
    mHeadHpBarImg[slot] = ui("imgHead{}HpBar", slot);
    mHeadHpBar[slot] = ui("barHead{}Hp", slot);
    mHeadHpLabel[slot] = ui("nHead{}Hp", slot);
    mHeadHpMaxLabel[slot] = ui("nHead{}HpMax", slot);
  }
}

void HealthBars::reset(int slot) {
  const Ui bar = floatingBar(slot).stopActions().visible(false).opacity(255);
  const Battlefield& field = mScreen.field();
  if (!field.has(slot)) return;
  const int health = field.peek(slot, NPC_ATT_HP);
  Log::debug("Npc:{} Hp:{}", slot, health);
  mHeadHpMaxLabel[slot].text(field.unit(slot).GetMaxAtt(NPC_ATT_HP));
  show(slot, health);
  bar.position(mScreen.stage.GetNpcPos(slot) + floatingOffset(slot)).z(FightStage::GetNpcZOrder(slot));
}

void HealthBars::show(int slot, int health) {
  const int percent = sat::percent(health, mScreen.field().unit(slot).GetMaxAtt(NPC_ATT_HP));
  // A unit with 3 of 1000 health still shows a sliver of one percent, so that only an empty bar
  // means no health.
  show(slot, health, health > 0 ? std::max(percent, 1) : percent);
}

void HealthBars::show(int slot, int health, int percent) {
  mHeadHpLabel[slot].text(health);
  mHeadHpBar[slot].percent(percent);
}

void HealthBars::PlayActionHpBar(int slot, int change) {
  const Battlefield& field = mScreen.field();
  const int maximum = field.unit(slot).GetMaxAtt(NPC_ATT_HP);
  const bool lives = field.hasHealth(slot);
  // The sum stays between 0 and the maximum: 90 of 100 plus 20 shows 100, and 30 minus 50 shows 0.
  const int health = std::max(std::min(sat::add(shown(slot), change), maximum), 0);
  // The number may reach 0 while the unit still has health in the rules; its bar then keeps one
  // percent and does not fade.
  const int percent = std::max(barPercent(health, maximum), lives ? 1 : 0);
  // The trace copies the bar's present percentage, so it must be made before show overwrites it.
  leaveTrace(slot);
  show(slot, health, percent);

  // Stopping an earlier fade and restoring the opacity brings a bar back when healing follows a
  // blow that emptied it.
  const Ui bar = floatingBar(slot).stopAction(kFading).opacity(255);
  if (percent == 0) bar.run(act::sequence(act::delay(1), act::fadeTo(1, 0)), kFading);
}

// What the bar held before the blow fades away.
void HealthBars::leaveTrace(int slot) {
  const Ui& bar = mHeadHpBar[slot];
  bar.add(Ui::makeBar("ui/uiFightScene_1/ZUI_9.png", bar.percent()))
      .size(bar.size())
      .color(isHero(slot) ? mScreen.cards.card(slot).color() : kWhite)
      .run(act::sequence(act::fadeTo(1, 0), act::removeSelf()));
}

void HealthBars::SetEnemyHpVisible(bool visible) {
  const Battlefield& field = mScreen.field();
  for (int slot : kEnemySlots) {
    if (!field.has(slot)) continue;
    mHeadHpBarImg[slot].visible(visible);
    if (visible && field.hasHealth(slot)) mHeadHpBarImg[slot].opacity(255);
  }
}

Vec2 HealthBars::floatingOffset(int slot) const {
  // The bar is placed relative to its parent, so the parent's world position is taken off.
  return Vec2(0, mScreen.units[slot].height()) - mHeadHpBarImg[slot].parent().worldPosition();
}

}  // namespace velk
