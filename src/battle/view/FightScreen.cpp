/*
 * Starts a fight's display and translates what the rules report into calls on the controllers.
 * open builds the view and the battle, step then drives the rules, and onArrival lets play begin
 * once the units have walked in. During the early teach steps the tutorial takes over at that
 * point instead.
 */
#include "battle/view/FightScreen.h"

#include "battle/view/stage/Scenery.h"
#include "core/ui/Tints.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/Director.h"

namespace velk {

void FightScreen::open(FightDescription description, bool hubBackground, bool forceAuto) {
  const int background = chooseBackground(description.scene(), user.GetRoleData(), user.GetTeachStep(), hubBackground);
  stage.build(layer, background);
  bars.build();
  cards.build();
  // The choice of music draws from the fight's own random source, so moving this call past another
  // draw would change later rolls.
  playMusic();
  battle.Init(std::move(description), user.GetRoleData());
  items.build();
  buttons.build(forceAuto);
  items.lock();
}

int FightScreen::step() {
  units.dropTheBeaten();
  return battle.DoLogic();
}

void FightScreen::onArrival() {
  undim();
  const bool taught = tutorial.step() <= TEACH_STEP_FIGHT_DONE;
  buttons.offerAuto(!taught);
  if (taught) {
    tutorial.begin();
  } else {
    StartPlay();
  }
}

void FightScreen::StartPlay() {
  bars.SetEnemyHpVisible(true);
  buttons.open();
  // Items stay locked while the player is still at or before the fight lesson's last step.
  if (tutorial.step() > TEACH_STEP_FIGHT_DONE) items.unlock();
  battle.StartPlay();
}

void FightScreen::dim() {
  stage.SetSceenColor(1, kDimmed);
  bars.SetEnemyHpVisible(false);
}

void FightScreen::undim() {
  stage.brighten();
  bars.SetEnemyHpVisible(true);
}

void FightScreen::onWaveBuilt(Side side) {
  // Blows still playing belong to the wave that is gone, so they are dropped before the new units
  // come in. Buff effects are forgotten for the rebuilt side only.
  playback.clear();
  buffs.forget(side);
  showWaveCounters();
  units.bringIn(side);
  cards.refresh();
  items.lock();
}

void FightScreen::onPause(float seconds, FightTurnsSub next) {
  // The wait runs as an action on the layer and captures this screen, which must still exist when
  // the delay ends.
  layer.run(act::sequence(act::delay(seconds), act::call([this, next] { battle.callSideEnd(next); })));
}

void FightScreen::onNormalSpeed() { Director::get().setTimeScale(1); }

void FightScreen::onRoundChange() {
  tutorial.onRoundChange();
  stage.brighten();
}

void FightScreen::onHeroReady(int slot) {
  // In the item lesson the card stays closed, though the tutorial is still asked to point.
  if (tutorial.step() != kLessonItem) cards.open(slot);
  tutorial.pointAtCard();
}

void FightScreen::onHeroDone(int slot) {
  cards.close(slot);
  cards.SetConsolePaneEnable();
}

void FightScreen::onItemHeal(int slot, int health, int percent) {
  bars.show(slot, health, percent);
  units[slot].showHealing();
}

void FightScreen::playMusic() { Audio::playMusic(field().pick(2) == 0 ? "sound/fight1.mp3" : "sound/fight2.mp3"); }

void FightScreen::showWaveCounters() {
  const Ui ui = stage.layout();
  const int heroWaves = battle.description().waveCount(Side::Heroes);
  // With no hero waves in the description the hero counter is hidden. Indexes count from 0, so the
  // labels add 1.
  ui["imgHt"].visible(heroWaves > 0);
  ui["labelHeroNow"].text(battle.waves().index(Side::Heroes) + 1);
  ui["labelHeroMax"].text(heroWaves);
  ui["labelEnemyNow"].text(battle.waves().index(Side::Enemies) + 1);
  ui["labelEnemyMax"].text(battle.description().waveCount(Side::Enemies));
}

}  // namespace velk
