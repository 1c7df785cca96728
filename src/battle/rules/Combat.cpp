/*
 * Carries out one skill at once and returns a script of the changes. Support skills go through
 * support(), which alters one attribute per target and hands back the matching effect; damage
 * skills build one Strike per target, which writes its own effects into the shared script. Both
 * paths change the field as they go, so a later target is resolved against what the earlier ones
 * left behind.
 */
#include "battle/rules/Combat.h"

#include "battle/rules/Skills.h"
#include "battle/rules/Strike.h"
#include "battle/rules/Targets.h"
#include "core/model/Saturate.h"

namespace velk::Combat {
namespace {

ActionEffect raise(Battlefield& field, int target, int attribute, int amount) {
  field.unit(target).AddAtt(attribute, amount);
  return {target, attribute, amount};
}

// The gain includes what the unit has, so every cast doubles its dodge.
ActionEffect quicken(Battlefield& field, int target, int bonus) {
  return raise(field, target, NPC_ATT_DODGE, sat::add(field.read(target, NPC_ATT_DODGE), bonus));
}

ActionEffect heal(Battlefield& field, int target, int level, bool hindered) {
  int health = sat::add(sat::mul(10, level), 20);
  // The cut comes before the tally and the effect, so both carry the lower figure: level 3 gives
  // 10 x 3 + 20 = 50, or 40 when hindered.
  if (hindered) health = sat::toInt(static_cast<float>(health) * 0.8f);
  field.mTally.mHpAdd = sat::add(field.mTally.mHpAdd, health);
  return raise(field, target, NPC_ATT_HP, health);
}

// The effect carries the defence that is left, not the change.
ActionEffect breakArmour(Battlefield& field, int target, float perLevel, int level) {
  const float share = 0.01f + perLevel * static_cast<float>(level);
  const auto defence = [&] { return static_cast<float>(field.read(target, NPC_ATT_DEFENCE)); };
  const int left = sat::toInt(defence() * (1 - share));
  field.unit(target).AddAtt(NPC_ATT_DEFENCE, sat::toInt(-defence() * share));
  if (defence() < 0) field.unit(target).SetAtt(NPC_ATT_DEFENCE, 0);
  return {target, NPC_ATT_DEFENCE, left};
}

ActionEffect support(Battlefield& field, int target, int skill, int level) {
  // Levels count from 0 here, so a skill at level 0 still gives one full step; skills 73 and 75
  // multiply by the bare level instead.
  const auto perStep = [=](int amount) { return sat::mul(amount, sat::add(level, 1)); };
  // clang-format off
  switch (skill) {
    case 17:          return quicken(field, target, perStep(5));
    case 19:          return quicken(field, target, perStep(2));
    // Of the two heals only this one is weakened by BUFF_DEF_DOWN on the target.
    case 29:          return heal(field, target, level, field.unit(target).CheckBuff(BUFF_DEF_DOWN));
    case 31:          return heal(field, target, level, false);
    case 53:          return breakArmour(field, target, 0.5f, level);
    case 55:          return breakArmour(field, target, 0.25f, level);
    case 67:          return raise(field, target, NPC_ATT_DEFENCE, perStep(2));
    case 73: case 75: return raise(field, target, NPC_ATT_DEFENCE, sat::mul(500, level));
    default:          return raise(field, target, NPC_ATT_DEFENCE, perStep(4));  // 65 and 129
  }
  // clang-format on
}

}  // namespace

ActionScript CalCastSkill(Battlefield& field, int attacker, int skill, int level) {
  ActionScript script{attacker, skill};
  if (Skills::isSupport(skill)) {
    for (int target : Targets::ofSupportSkill(field, attacker, skill)) {
      script.effects.push_back(support(field, target, skill, level));
    }
  } else if (!Skills::isNoAction(skill)) {
    const SlotList targets = Targets::ofDamageSkill(field, attacker, skill);
    for (int place = 0; place < std::ssize(targets); ++place) {
      // Presence is checked just before each strike, not when the targets are picked. The place
      // still counts the slots passed over, and Strike uses it to choose the book in a lesson.
      if (field.has(targets[place])) Strike(field, script, targets[place], place, level).resolve();
    }
  }
  return script;
}

}  // namespace velk::Combat
