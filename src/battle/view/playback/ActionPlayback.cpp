/*
 * Plays one scripted action on the screen: the attacker's movement, the skill's effects and the
 * blows that land. start picks the opening move by choreography family; from there arrival
 * callbacks and animation events lead on, a hit event to onImpact and an end event to
 * onMovementEnd. Each blow passes through land, which marks it in mLanded, and each finished part
 * through finishPart. The battle hears of the end when the last open part closes, while isOver
 * also waits for the blows.
 */
#include "battle/view/playback/ActionPlayback.h"

#include <algorithm>

#include "battle/rules/Skills.h"
#include "battle/view/FightScreen.h"
#include "battle/view/playback/Banners.h"
#include "battle/view/playback/Clones.h"
#include "battle/view/playback/Flight.h"
#include "battle/view/playback/HitReaction.h"
#include "battle/view/playback/SkillEffects.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

// Lengths in seconds, before the speed factor.
constexpr float kRunDelay = 0.2f;
constexpr float kLeapDelay = 0.43333334f;
constexpr float kLeapFlight = 0.76666665f;
constexpr float kPlainAction = 0.5f;

}  // namespace

ActionPlayback::ActionPlayback(FightScreen& screen, ActionScript script)
    : mScreen(screen), mScript(std::move(script)), mChoreography(choreographyOf(mScript.skill)) {
  // A reflected blow changes no health, so there is nothing to show.
  if (Skills::IsPuGong(mScript.skill)) {
    std::erase_if(mScript.effects, [this](const ActionEffect& effect) { return effect.target == mScript.attacker; });
  }
  // Sized after the removal above, so that each flag shares its index with an effect.
  mLanded.resize(mScript.effects.size());
  // Comes last because it judges the effects that are left; without one, or without the cast
  // animation, the default choreography takes over.
  if (!canBeActed()) mChoreography = {};
}

void ActionPlayback::start() {
  if (!Skills::IsPuGong(mScript.skill) && !Skills::isNoAction(mScript.skill)) {
    ShowSkillName(mScreen, mScript.attacker, mScript.skill);
  }
  // A plain action never calls beginAction, so it ends without endAction too.
  if (mChoreography.family == Family::Plain) return playPlain();
  if (mChoreography.screenEffect) SkillEffects::PlayScreenSkillEffect(mScreen, mScript.attacker);
  // A late event must not reach a playback that is gone, hence the weak pointer. It needs a shared
  // owner, so start cannot run from the constructor.
  attacker().beginAction([self = weak_from_this()](const std::string& event) {
    if (const auto playback = self.lock()) playback->OnArmAniEnd(event);
  });
  switch (mChoreography.family) {
    case Family::Leap:
    case Family::DoubleLeap: return PlayActionStart7();
    case Family::CloseCast: return PlayActionStart0();
    case Family::Cast:
    case Family::CastAll: return PlayActionStart456();
    case Family::Clone: return PlayActionStart8();
    default: return PlayActionStart123();
  }
}

bool ActionPlayback::isOver() const {
  // The last part can close before a skill effect has delivered its blow, so the blows are counted
  // as well.
  return mOpenParts == 0 && std::count(mLanded.begin(), mLanded.end(), false) == 0;
}

bool ActionPlayback::owesBlow(int slot) const {
  for (int i = 0; i < effectCount(); ++i) {
    if (!mLanded[i] && mScript.effects[i].target == slot) return true;
  }
  return false;
}

// Steps capture a bare this. The lock drops a step whose playback is gone, and keeps the playback
// alive while the step runs.
ActionPlayback::Step ActionPlayback::guarded(Step step) {
  return [self = weak_from_this(), step = std::move(step)] {
    if (const auto alive = self.lock()) step();
  };
}

UnitView& ActionPlayback::attacker() const { return mScreen.units[mScript.attacker]; }

bool ActionPlayback::canBeActed() const {
  return !mScript.effects.empty() && attacker().canPlay(mChoreography.family == Family::Clone ? kCast2 : kCast1);
}

// How many of the effects the attacker goes for; some skills reach more targets than that.
int ActionPlayback::actedEffects() const {
  switch (mChoreography.family) {
    case Family::Plain:
    case Family::CastAll:
    case Family::Clone: return effectCount();
    // Of three effects in a chain the attacker goes for two, and the third lands with the second;
    // a single effect gives 1.
    case Family::Chain:
    case Family::DoubleLeap: return std::min(effectCount(), 2);
    default: return 1;
  }
}

void ActionPlayback::playPlain() {
  const Step blows = guarded([this] {
    for (int i = 0; i < effectCount(); ++i) land(i);
  });
  mScreen.layer.run(act::sequence(act::call(blows), act::delay(kPlainAction * mScreen.stage.mSpeedFactor),
                                  act::call(guarded([this] { finishPart(); }))));
}

void ActionPlayback::PlayActionStart123() {
  // Both actions get the same delay, so the running pose starts when the movement does.
  const float delay = kRunDelay * mScreen.stage.mSpeedFactor;
  attacker().body().run(act::sequence(act::delay(delay), act::call(guarded([this] { callFlyStart(); }))));
  attacker().travel(delay, mScreen.units.GetAttackNpcPos(mScript.attacker, target()),
                    mScreen.units.GetFlyTime(mScript.attacker, target()), guarded([this] { callFlyMidGo(); }),
                    guarded([this] { callPlayAttacked(); }));
}

void ActionPlayback::PlayActionStart7() {
  const float factor = mScreen.stage.mSpeedFactor;
  mScreen.dim();
  attacker().play(kCast1);
  playSound();
  // Nothing happens on arrival: the events of the cast animation bring the blow and the way back.
  attacker().travel(factor * kLeapDelay, mScreen.units.GetAttackNpcPos(mScript.attacker, target()),
                    factor * kLeapFlight / 2, guarded([this] { callFlyMidGo(); }), [] {});
}

void ActionPlayback::PlayActionStart0() {
  attacker().play(kAttack);
  playSound();
  SkillEffects::playOnCaster(mScreen, mScript.attacker, target(), mScript.skill);
}

void ActionPlayback::PlayActionStart456() {
  mScreen.dim();
  attacker().play(kCast1);
  playSound();
  SkillEffects::playOnCaster(mScreen, mScript.attacker, target(), mScript.skill);
}

void ActionPlayback::PlayActionStart8() {
  mScreen.dim();
  attacker().play(kCast2);
  playSound();
}

void ActionPlayback::PlayActionBack() {
  callBackToMid();
  attacker().travel(0, mScreen.stage.GetNpcPos(mScript.attacker), mScreen.units.GetFlyTime(mScript.attacker, target()),
                    guarded([this] { callFlyMidBack(); }), guarded([this] { callPlayEnd(); }));
}

void ActionPlayback::callFlyStart() {
  startRunning(attacker().body(), mScreen.stage.speed());
  attacker().setZOrder(Flight::zSettingOut(mScript.attacker, target()));
}

void ActionPlayback::callFlyMidGo() { attacker().setZOrder(Flight::zAtTarget(target())); }

// The attacker has reached its target.
void ActionPlayback::callPlayAttacked() {
  // Rush and Chain run up as a strike does, but cast on arrival.
  if (mChoreography.family != Family::Strike) return PlayActionStart456();
  playSound();
  attacker().play(kAttack);
}

void ActionPlayback::callBackToMid() {
  attacker().turnAbout();
  callFlyStart();
}

void ActionPlayback::callFlyMidBack() { attacker().setZOrder(Flight::zComingHome(mScript.attacker, target())); }

void ActionPlayback::callPlayEnd() {
  attacker().setZOrder(FightStage::GetNpcZOrder(mScript.attacker));
  attacker().play(kStand);
  attacker().faceEnemies();
  attacker().endAction();
  // Comes last, since it may report the action's end to the battle; by then the unit is standing
  // and faces its enemies.
  finishPart();
}

void ActionPlayback::OnArmAniEnd(const std::string& event) {
  if (event == "attack1hit" || event == "cast1hit" || event == "cast2hit") onImpact();
  if (event == "attack1end" || event == "cast1end" || event == "cast2end") onMovementEnd();
}

void ActionPlayback::onImpact() {
  switch (mChoreography.family) {
    case Family::Clone: return sendClones();
    case Family::Rush:
    case Family::Cast:
    case Family::CastAll:
    case Family::CloseCast:
      // The blow is left to the effect, which gets it as a callback; the default case lands it at
      // once.
      for (int i = 0; i < actedEffects(); ++i) PlaySkillEffect(i);
      return;
    default: return land(mCurrent);
  }
}

void ActionPlayback::PlaySkillEffect(int index) {
  const int struck = mScript.effects[index].target;
  SkillEffects::PlaySkillEffectTarget(mScreen, mScript.attacker, struck, mScript.skill, landing(index));
}

void ActionPlayback::onMovementEnd() {
  const Family family = mChoreography.family;
  attacker().play(kStand);
  if (family != Family::Strike) mScreen.undim();
  switch (family) {
    case Family::Strike:
    case Family::Rush:
    case Family::Leap: return PlayActionBack();
    case Family::Chain:
    case Family::DoubleLeap:
      // With two acted effects, the first end finds 0 + 1 short of 2, moves mCurrent to 1 and sets
      // out again; the second finds 2 and goes home.
      if (mCurrent + 1 == actedEffects()) return PlayActionBack();
      ++mCurrent;
      return family == Family::Chain ? PlayActionStart123() : PlayActionStart7();
    default: attacker().endAction(); return finishPart();
  }
}

void ActionPlayback::sendClones() {
  std::vector<Clones::Errand> errands;
  for (int i = 0; i < effectCount(); ++i) errands.push_back({mScript.effects[i].target, landing(i)});
  // Counted before they leave, so the attacker's own end cannot close the action while the clones
  // are still out.
  ++mOpenParts;
  Clones::send(mScreen, mScript.attacker, std::move(errands), guarded([this] { finishPart(); }));
}

void ActionPlayback::playSound() const {
  if (!mChoreography.sound.empty()) Audio::playEffect(mChoreography.sound);
}

ActionPlayback::Step ActionPlayback::landing(int index) {
  return guarded([this, index] { land(index); });
}

// The targets that the attacker does not go for take their blows quietly, with the last one that it does.
void ActionPlayback::land(int index) {
  if (mLanded[index]) return;
  // Set before the reaction plays, so that owesBlow no longer counts this blow from then on.
  mLanded[index] = true;
  // Clones strike with an attack of their own in place of the scripted skill.
  const int skill = mChoreography.family == Family::Clone ? Clones::kTheirAttack : mScript.skill;
  PlayActionHited(mScreen, {mScript.attacker, skill, mScript.effects[index], index >= actedEffects()});
  // A strike acts on one effect: with three, landing 0 calls 1, and that calls 2. Where the
  // attacker goes for all of them, the second condition stops this.
  if (index + 1 >= actedEffects() && index + 1 < effectCount()) land(index + 1);
}

void ActionPlayback::finishPart() {
  if (--mOpenParts == 0) mScreen.battle.callActionEnd(mScript.attacker);
}

}  // namespace velk
