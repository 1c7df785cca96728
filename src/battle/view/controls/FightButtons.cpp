/*
 * Wires the automatic-play, speed and replay controls of the fight layout. Replay and speed take
 * no touch until open runs. Automatic play goes through SetAutoFight, which keeps the user's
 * setting, the item strip and the cover in step.
 */
#include "battle/view/controls/FightButtons.h"

#include "battle/view/FightScreen.h"
#include "core/Sounds.h"

namespace velk {

void FightButtons::build(bool forceAuto) {
  const Ui ui = mScreen.stage.layout();
  ui["btnReplay"].pressEffect().touch(false).onTap(playClick);
  ui["btnSpeed"].pressEffect().touch(false).onClick([this] { menuPressFightSpeed(); });
  const bool automatic = forceAuto || mScreen.user.GetAutoFight();
  ui["cbAuto"].selected(automatic).active(!forceAuto).onToggle([this](bool selected) { SetAutoFight(selected); });
  // Has to follow the item strip's own build, which ends by unlocking the cards and would undo the
  // block set here for automatic play.
  SetAutoFight(automatic);
}

void FightButtons::open() {
  for (const Ui& button : mScreen.stage.layout().all({"btnReplay", "btnSpeed"})) button.touch(true);
}

void FightButtons::offerAuto(bool offered) { mScreen.stage.layout()["paneAuto"].active(offered); }

void FightButtons::SetAutoFight(bool on) {
  mScreen.user.SetAutoFight(on);
  mScreen.items.setUsable(!on);
  mScreen.stage.layout()["paneConCover"].active(on);
}

// What is already running keeps its speed.
void FightButtons::menuPressFightSpeed() {
  float& factor = mScreen.stage.mSpeedFactor;
  const bool doubled = factor == FightStage::kNormalFactor;
  factor = doubled ? FightStage::kDoubleSpeedFactor : FightStage::kNormalFactor;
  mScreen.stage.layout()["btnSpeed"].text(doubled ? "速度x2" : "速度x1");
}

}  // namespace velk
