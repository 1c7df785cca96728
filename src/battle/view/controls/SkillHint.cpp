#include "battle/view/controls/SkillHint.h"

#include "battle/view/FightScreen.h"

namespace velk {

void SkillHint::ShowBisha12(int slot) {
  const Ui hint = show(slot);
  const Shader second = mScreen.field().read(slot, NPC_ATT_STAR) >= kStarsForSkill2 ? Shader::Color : Shader::Gray;
  hint["imgBiSha1Name"].shader(Shader::Color);
  for (const Ui& part : hint.all({"imgBiSha2Name", "imgBiSha2"})) part.shader(second);
  hint.play("Bisha12");
}

void SkillHint::HideBisha() { pane().stop("Bisha").stop("Bisha2").stop("Bisha12").visible(false); }

Ui SkillHint::pane() const { return mScreen.stage.layout()["paneEffect"]; }

Ui SkillHint::show(int slot) {
  HideBisha();
  Battlefield& field = mScreen.field();
  const Ui hint = pane().visible(true);
  hint.position(mScreen.cards.card(slot).worldBounds().center() - hint.parent().worldPosition());
  hint["imgBishaNoSp"].visible(field.read(slot, NPC_ATT_SP) < kFullSp);
  hint["imgBiSha1Name"].picture("img/s{}.png", field.trait(slot, TMPL_ATT_SKILL1));
  hint["imgBiSha2Name"].picture("img/s{}.png", field.trait(slot, TMPL_ATT_SKILL2));
  return hint;
}

}  // namespace velk
