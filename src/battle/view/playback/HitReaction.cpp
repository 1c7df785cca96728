/*
 * Shows what one effect of an action does to its target. PlayActionHited sorts the blow into a
 * miss or a hit, sets off the body's reaction, and then moves the health bar, plays the sound and
 * throws up the number as each applies. The health itself is not changed here. Harm and misses
 * also call BuffEffects, which in turn sends the blows of buffs back through PlayActionHited.
 */
#include "battle/view/playback/HitReaction.h"

#include <algorithm>
#include <cstdlib>

#include "battle/rules/Skills.h"
#include "battle/rules/Targets.h"
#include "battle/view/FightScreen.h"
#include "battle/view/playback/Choreography.h"
#include "battle/view/playback/SkillEffects.h"
#include "core/model/Random.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/Director.h"

namespace velk {
namespace {

constexpr float kSlowMotion = 0.8f;
constexpr int kNumberZ = 25000;
constexpr int kDigitPlaces = 6;
// The largest number that six digit places can hold; the two constants must change together.
constexpr int kLargestNumber = 999999;
constexpr Size kDigitCell{30, 44};
constexpr int kScatter = 50;

void flash(FightScreen& screen, const ActionEffect& effect) {
  const UnitView& target = screen.units[effect.target];
  const auto spark = screen.stage.createArmature(effect.crit ? "effect/baoji" : "effect/beiji");
  screen.stage.scene().add(spark, SkillEffects::kSceneZ, SkillEffects::kSceneTag);
  SkillEffects::playOnce(*spark)
      .setSpeed(screen.stage.speed())
      .setScaleX(isHero(effect.target) ? 1 : -1)
      .setPosition(target.position() + Vec2(0, target.height() / 2));
  screen.stage.SetSceneShake(effect.crit ? 1 : 0);
}

void showHarm(FightScreen& screen, const Blow& blow) {
  const int target = blow.effect.target;
  // The rules are already ahead of the picture, so a side without a living unit marks a deciding
  // blow.
  if (!Targets::anyEnemyLives(screen.field()) || !Targets::anyHeroLives(screen.field())) {
    Director::get().setTimeScale(kSlowMotion);
  }
  flash(screen, blow.effect);
  screen.units[target].reel();
  // A quiet blow still flashes and makes the unit reel, but touches neither its ice nor its buffs.
  if (blow.quiet) return;
  // The old ice is dealt with before new buffs are shown, so that ice which this blow brings is
  // not taken for ice that it struck.
  if (blow.breaksIce) screen.buffs.shatterIce(target);
  if (target != blow.attacker) screen.buffs.announce(blow.attacker, target);
}

void showMiss(FightScreen& screen, const Blow& blow) {
  const int target = blow.effect.target;
  PlayActionNumber(screen, blow.effect, blow.quiet);
  // The miss has been shown by now, but nobody dodges a skill of their own.
  if (Skills::IsSelfSkill(blow.skill) || target == blow.attacker) return;
  screen.units[target].dodge();
  if (!blow.quiet) screen.buffs.showShield(target);
}

// Gives the number of digits shown.
int fillDigits(const Ui& panel, int change) {
  // Clamping comes first, as the absolute value of the smallest int does not fit in an int. The
  // sign is dropped: -1234567 shows as 999999.
  const std::string digits = std::to_string(std::abs(std::clamp(change, -kLargestNumber, kLargestNumber)));
  const int count = static_cast<int>(digits.size());
  panel.showFirst("p{}", kDigitPlaces, count);
  for (int place = 0; place < count; ++place) {
    const Ui digit = panel("n_{}", place).text(digits.substr(place, 1));
    // Gains draw their digits from another strip, which tells them from losses.
    if (change > 0) digit.strip("img/zui_84.png", kDigitCell);
  }
  return count;
}

}  // namespace

void PlayActionHited(FightScreen& screen, const Blow& blow) {
  const ActionEffect& effect = blow.effect;
  if (!screen.units.has(effect.target)) return Log::debug("PlayActionHited : armNpc {} is NULL!!", effect.target);
  // A unit that has fallen shows nothing more, not even a miss.
  if (screen.units[effect.target].hasFallen()) return;
  if (!effect.hit) return showMiss(screen, blow);

  // A change of 0 is no harm: it brings no flash and no hit sound, but a health effect still shows
  // its number.
  const bool harms = effect.change < 0;
  if (harms && !Skills::IsSelfSkill(blow.skill)) showHarm(screen, blow);
  if (Skills::CheckHpSkill(blow.skill)) screen.bars.PlayActionHpBar(effect.target, effect.change);
  if (const std::string_view sound = hitSoundOf(blow.skill); harms && !sound.empty()) Audio::playEffect(sound);
  if (effect.attribute == NPC_ATT_HP) PlayActionNumber(screen, effect, blow.quiet);
}

void PlayActionNumber(FightScreen& screen, const ActionEffect& effect, bool quietly) {
  const UnitView& unit = screen.units[effect.target];
  const Ui layout = Ui::load("ui/uiFightNum_1/uiFightNum_1.json").addTo(screen.stage.group(), kNumberZ);
  const Ui panel = layout["paneUiFightNum1"];
  // The copy of the layout in the callback lets it be removed when its animation ends, after this
  // function has returned.
  const auto remove = [layout] { layout.remove(); };
  if (!effect.hit) {
    panel.showFirst("p{}", kDigitPlaces, 0).position(unit.position() + Vec2(0, unit.height()));
    layout.play("Miss", remove);
    return;
  }

  // The screen's own draw: a fight's list is for what decides it.
  const auto scatter = [&] { return (quietly ? kScatter / 2 : GameTools::GetRandNum(kScatter)) - kScatter / 2; };
  // fillDigits sets the digits and also gives their count, which centres them: three digits move
  // the panel 45 to the left. Quiet numbers are not scattered, since 25 - 25 is 0.
  const float x = scatter() - kDigitCell.width / 2 * fillDigits(panel, effect.change);
  const float y = scatter() + unit.height() / 2;
  panel.position(unit.position() + Vec2(x, y)).run(act::sequence(act::delay(0.3f), act::fadeOut(0.5f)));
  layout.play("jump", remove);
  if (effect.crit) panel.scale(1.5f).play("Crit");
}

}  // namespace velk
