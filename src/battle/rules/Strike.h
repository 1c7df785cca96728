// One target's share of a damage skill, worked out step by step.
#pragma once

#include "battle/rules/Battlefield.h"

namespace velk {

// The steps, their precision and the order of their draws are all part of the rules.
class Strike {
 public:
  // `place` is the target's place in the action's list of targets.
  Strike(Battlefield& field, ActionScript& script, int target, int place, int level);

  // Changes the units and adds the effects to the script.
  void resolve();

 private:
  void readAttributes();
  bool rollToHit();
  bool shieldBlocks();
  int baseDamage() const;
  void applySkillFactor();
  void applySkillExtra();
  void applyTalent();
  void applyFixedDamage();
  void rollCrit();
  void applyWeaknesses();
  void lowerAttack();
  void rollInvincibility();
  void spread();
  void rollRevival();
  void takeHealth();
  void castBook();
  int lessonBook() const;
  void reflect();

  void scaleDamage(float factor);
  bool attackerIs(Element element) const { return mField.trait(mAttacker, TMPL_ATT_ELEMENT) == element; }
  // The attacker's level of this skill, counted from 1.
  int rank() const;

  Battlefield& mField;
  ActionScript& mScript;
  const int mAttacker;
  const int mSkill;
  const int mTarget;
  const int mPlace;
  const int mLevel;
  const int mTeachStep;

  int mCritChance = 0;
  float mAttack = 0;
  float mDefence = 0;
  bool mHit = false;
  bool mCrit = false;
  int mDamage = 0;
};

}  // namespace velk
