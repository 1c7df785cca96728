/*
 * Builds the armatures that a skill shows and ties the blow to them: the caller hands in a step,
 * which runs when an armature reports its hit, or at the armature's end if no hit came. Skills are
 * looked up by number, in a table for effects at the target and in a switch for those at the
 * caster. playOnce takes its armature off the parent when it ends, while the flying blade is
 * removed by its own action.
 */
#include "battle/view/playback/SkillEffects.h"

#include <algorithm>
#include <utility>

#include "battle/view/FightScreen.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"

namespace velk::SkillEffects {
namespace {

constexpr int kProjectileSkill = 25;
constexpr int kDoubleWardSkill = 75;

enum class Spot { TargetFeet, TargetChest, CasterChest };

struct TargetEffect {
  int skill;
  const char* folder;
  Spot spot;
  const char* hitSound = nullptr;
};

constexpr TargetEffect kTargetEffects[] = {
    {5, "ani/aniRole1Skill1", Spot::TargetFeet, "sound/f6_2.mp3"},
    {7, "ani/aniRole1Skill1", Spot::TargetFeet, "sound/f6_2.mp3"},
    {12, "ani/aniRole3Skill0", Spot::TargetChest},
    {13, "ani/aniRole3Skill1", Spot::TargetChest},
    {15, "ani/aniRole3Skill1", Spot::TargetChest},
    {61, "ani/aniRole15Skill1", Spot::TargetFeet},
    {63, "ani/aniRole15Skill1", Spot::TargetFeet},
    {73, "ani/aniRole18Skill1", Spot::CasterChest},
    {75, "ani/aniRole18Skill1", Spot::CasterChest},
    {140, "ani/aniRole35Skill1", Spot::TargetFeet},
};

// By element.
constexpr const char* kScreenEffects[ELEM_COUNT] = {"ani/quanpintexiao_dianxi", "ani/quanpintexiao_muxi",
                                                    "ani/quanpintexiao_tuxi", "ani/quanpintexiao_shuixi",
                                                    "ani/quanpintexiao_huoxi"};

// In scene coordinates. A unit's position is at its feet, as TargetFeet uses it, so half the
// height is added.
Vec2 chestOf(const UnitView& unit) { return unit.position() + Vec2(0, unit.height() / 2); }

float mirroredIf(bool mirrored) { return mirrored ? -1 : 1; }

Armature& addToScene(FightScreen& screen, const char* folder) {
  return *screen.stage.scene().add(createGlowing(screen, folder), kSceneZ, kSceneTag);
}

Armature& addToUnit(FightScreen& screen, int slot, const char* folder, int z = kFirstZ, int tag = kFirstTag) {
  return *screen.units[slot].body().add(createGlowing(screen, folder), z, tag);
}

// A blade flies to the target and bursts there.
void throwProjectile(FightScreen& screen, int attacker, int target, Step land) {
  const float facing = mirroredIf(screen.units[attacker].facesLeft());
  const Handle<Armature> blade =
      screen.stage.scene().add(createGlowing(screen, "ani/aniRole6Skill1"), kFirstZ, kFirstTag);
  // The facing is copied at the throw, so the burst needs nothing from the attacker, who may have
  // gone by then. A target that has gone gets no burst, and `land` is not called.
  const Step burst = [&screen, target, facing, land = std::move(land)] {
    if (!screen.units.has(target)) return;
    playOnce(addToUnit(screen, target, "ani/aniRole6Skill2", kSecondZ, kSecondTag), land)
        .setScaleX(facing)
        .setPosition(0, screen.units[target].height() * 2 / 3);
  };
  blade->play(0).setScaleX(facing).setPosition(screen.units[attacker].position());
  // The burst is called after the move, so the blow waits for the blade to arrive. Only the flight
  // is scaled by the speed factor; the fade takes 0.1 seconds at any speed.
  blade->run(act::sequence(act::moveTo(0.3f * screen.stage.mSpeedFactor, screen.stage.GetNpcPos(target)),
                           act::call(burst), act::fadeTo(0.1f, 0), act::removeSelf()));
}

}  // namespace

// PlayScreenSkillEffect creates its armature without this, so a sweep over the screen is given
// neither the additive blend nor the speed here.
std::shared_ptr<Armature> createGlowing(FightScreen& screen, const std::string& folder) {
  const auto effect = screen.stage.createArmature(folder);
  effect->setSpeed(screen.stage.speed()).setBlend(kBlendAdditive);
  return effect;
}

Armature& playOnce(Armature& effect, Step onHit, Step onRemoved) {
  // Both event handlers and the closing action share this one pair, so a step taken by one of them
  // is gone for the others.
  const auto steps = std::make_shared<std::pair<Step, Step>>(std::move(onHit), std::move(onRemoved));
  const auto runOnce = [](Step& step) {
    // The step is emptied before it is called. After a "hit" event, the later Complete finds the
    // first step empty and runs only the second.
    if (const Step taken = std::exchange(step, {})) taken();
  };
  // The hit comes first, so that an effect without a "hit" event still lands its blow. The node
  // leaves its parent before the second step, which can therefore count on the effect being gone.
  const auto finish = [=](Node& node) {
    runOnce(steps->first);
    node.removeFromParent();
    runOnce(steps->second);
  };
  effect.onFrameEvent([=](Armature& self, const std::string& event) {
    if (event == "hit") runOnce(steps->first);
    if (event == "remove") finish(self);
  });
  effect.onMovementEvent([=](Armature& self, MovementEvent event, int) {
    if (event == MovementEvent::Complete) finish(self);
  });
  // Without movements there is no Complete to wait for, so an action does the finishing.
  if (effect.movementCount() == 0) effect.run(act::call(std::function<void(Node&)>(finish)));
  return effect.play(0, Armature::Loop::Once);
}

void playOnCaster(FightScreen& screen, int attacker, int target, int skill) {
  const UnitView& caster = screen.units[attacker];
  const float facing = mirroredIf(caster.facesLeft());
  switch (skill) {
    case 1:
      playOnce(addToUnit(screen, attacker, "ani/aniRole0Skill1")).setScaleX(facing).setPosition(0, caster.height() / 2);
      break;
    case 9:
    case 11:
      // A first effect still on the target goes before the new one comes, or repeated casts would
      // pile up on the unit.
      screen.units[target].body().removeChild(kFirstTag);
      playOnce(addToUnit(screen, target, "ani/aniRole2Skill1")).setScaleX(facing);
      break;
    case 17:
    case 19: {
      Armature& moon = playOnce(addToScene(screen, "ani/aniRole4Skill1"));
      moon.setPosition(caster.position() + Vec2(0, caster.height() + moon.contentSize().height * 0.1f));
      break;
    }
    case 140: playOnce(addToUnit(screen, attacker, "ani/aniRole35Skill0")); break;
    default: break;
  }
}

void PlaySkillEffectTarget(FightScreen& screen, int attacker, int target, int skill, Step land) {
  if (skill == kProjectileSkill) return throwProjectile(screen, attacker, target, std::move(land));
  const TargetEffect* row = std::ranges::find(kTargetEffects, skill, &TargetEffect::skill);
  if (row == std::end(kTargetEffects)) return land();

  const auto playAt = [&](Vec2 position) {
    // The callback runs after this function has returned. It may keep `row`, which points into a
    // constant table, and it takes its own copy of `land`.
    playOnce(addToScene(screen, row->folder),
             [row, land] {
               if (row->hitSound) Audio::playEffect(row->hitSound);
               land();
             })
        .setScaleX(mirroredIf(isHero(target)))
        .setPosition(position);
  };
  const UnitView& struck = screen.units[target];
  playAt(row->spot == Spot::TargetFeet ? struck.position()
                                       : chestOf(row->spot == Spot::TargetChest ? struck : screen.units[attacker]));
  if (skill == kDoubleWardSkill) playAt(chestOf(struck));
}

void PlayScreenSkillEffect(FightScreen& screen, int attacker) {
  const int element = screen.field().trait(attacker, TMPL_ATT_ELEMENT);
  // The element indexes kScreenEffects, so a value outside the table shows nothing.
  if (element < 0 || element >= ELEM_COUNT) return;
  // These two go above the units. The others go in at z-order 0, below the units, whose own begin
  // at 1000.
  const bool overUnits = element == ELEM_ELECTRIC || element == ELEM_WOOD;
  Armature& effect = playOnce(*screen.stage.scene().add(screen.stage.createArmature(kScreenEffects[element]),
                                                        overUnits ? kSceneZ : 0, overUnits ? kSceneTag : 0));
  // The middle of the opposing half: heroes stand on the left, so their sweep is centred at three
  // quarters of the width.
  const float x = kDesignSize.width * (isHero(attacker) ? 0.75f : 0.25f);
  if (element == ELEM_ELECTRIC) {
    effect.setPosition(x, kDesignSize.height - effect.contentSize().height / 2);
  } else {
    effect.setPosition(x, kDesignSize.height - screen.stage.backgroundHeight() / 2);
    effect.setScaleX(mirroredIf(!isHero(attacker)));
  }
}

}  // namespace velk::SkillEffects
