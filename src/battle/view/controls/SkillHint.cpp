/*
 * Places the swipe hint over a hero's card and plays one of its three animations. They share a
 * single pane, so show first hides the last hint, then sets the SP warning and the skill names for
 * the new slot.
 */
#include "battle/view/controls/SkillHint.h"

#include <algorithm>

#include "battle/view/FightScreen.h"

namespace velk {
namespace {

// The name's ribbon is wider than a card, and must stay on the screen over the outer ones.
void showName(const Ui& name, int skill) {
  const Ui ribbon = name.picture("img/s{}.png", skill).parent();
  const float half = ribbon.width() / 2;
  const float middle = ribbon.parent().worldBounds().center().x;
  // A ribbon 300 wide over a card centred at x 80 is held at 150, so that its left half still
  // fits.
  ribbon.moveBy({std::clamp(middle, half, kDesignSize.width - half) - ribbon.worldPosition().x, 0});
}

}  // namespace

void SkillHint::ShowBisha12(int slot) {
  const Ui hint = show(slot);
  // Too few stars turn the second skill grey, though the two-way animation still plays.
  const Shader second = mScreen.field().peek(slot, NPC_ATT_STAR) >= kStarsForSkill2 ? Shader::Color : Shader::Gray;
  hint["imgBiSha1Name"].shader(Shader::Color);
  for (const Ui& part : hint.all({"imgBiSha2Name", "imgBiSha2"})) part.shader(second);
  hint.play("Bisha12");
}

void SkillHint::HideBisha() { pane().stop("Bisha").stop("Bisha2").stop("Bisha12").visible(false); }

Ui SkillHint::pane() const { return mScreen.stage.layout()["paneEffect"]; }

Ui SkillHint::show(int slot) {
  HideBisha();
  const Battlefield& field = mScreen.field();
  const Ui hint = pane().visible(true);
  // Takes the parent's position off, because the card's centre is in world coordinates.
  hint.position(mScreen.cards.card(slot).worldBounds().center() - hint.parent().worldPosition());
  hint["imgBishaNoSp"].visible(field.peek(slot, NPC_ATT_SP) < kFullSp);
  showName(hint["imgBiSha1Name"], field.trait(slot, TMPL_ATT_SKILL1));
  showName(hint["imgBiSha2Name"], field.trait(slot, TMPL_ATT_SKILL2));
  return hint;
}

}  // namespace velk
