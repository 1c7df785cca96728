// The effect armatures of skills: at the caster, at each target, and across the screen.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/armature/Armature.h"

namespace velk {

class FightScreen;

namespace SkillEffects {

using Step = std::function<void()>;

// The z-order and tag of an effect on the scene, and those of a first and a second effect on a unit.
inline constexpr int kSceneZ = 3000, kSceneTag = 25001;
inline constexpr int kFirstZ = 3001, kFirstTag = 25002;
inline constexpr int kSecondZ = 3002, kSecondTag = 25003;

// Additive, at the playback's speed, not yet playing.
std::shared_ptr<Armature> createGlowing(FightScreen& screen, const std::string& folder);
// Plays movement 0 and removes the effect at its end. Each step runs once, even if the effect lacks its event.
Armature& playOnce(Armature& effect, Step onHit = {}, Step onRemoved = {});

// What shows as the cast begins.
void playOnCaster(FightScreen& screen, int attacker, int target, int skill);
// Brings the skill to one target and calls `land` when it strikes: at once for a skill without an effect.
void PlaySkillEffectTarget(FightScreen& screen, int attacker, int target, int skill, Step land);
// The attacker's element sweeps over the other side.
void PlayScreenSkillEffect(FightScreen& screen, int attacker);

}  // namespace SkillEffects
}  // namespace velk
