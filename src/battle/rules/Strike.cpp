/*
 * Resolves one blow of a skill against one target, from the hit roll to the effects in the script.
 * resolve() passes a running damage figure through the steps: base damage, skill factor, extras,
 * talent and fixed damage for a hit, then crit, weaknesses, invincibility and spread. The steps
 * share that figure, the crit chance and the hit flag, so their order decides the result. It also
 * fixes the order of the random draws, which must be the same for everyone who replays the fight.
 */
#include "battle/rules/Strike.h"

#include <algorithm>

#include "battle/rules/Buffs.h"
#include "battle/rules/Skills.h"
#include "core/model/GameTables.h"
#include "core/model/Saturate.h"
#include "platform/base/Log.h"

namespace velk {
namespace {

constexpr int kPerMille = 1000;
constexpr int kPiercingSkill = 1;
constexpr int kAttackSappingSkill = 143;
constexpr int kReflectTalent = 26;
// Comes to 26 / 2 + 5 = 18 in 100.
constexpr int kReflectPercent = kReflectTalent / 2 + 5;

// Says how a factor is applied and whether the result is kept at 1 or more.
enum Scaling {
  AtLeastOne,
  NoMinimum,
  OfMaxHealth,  // of the target, in place of the base damage; no minimum
  InDouble,     // at least 1; all the others work in single precision
};

// The factor is base + perRank x rank.
struct SkillFactor {
  int skill;
  double base;
  double perRank;
  Scaling scaling = AtLeastOne;
};

// clang-format off
constexpr SkillFactor kSkillFactors[] = {
    {5, 1.05, 0.1, NoMinimum},     {7, 0.8, 0.05, NoMinimum},
    {9, 0.05, 0.005, OfMaxHealth}, {11, 0.05, 0.0025, OfMaxHealth},
    {13, 1.1, 0.15},               {15, 0.6, 0.06},
    {21, 1.25, 0.12},              {23, 1.25, 0.15},
    {25, 1.35, 0.16},              {27, 0.85, 0.12},
    {33, 1, 0.1},                  {35, 0.85, 0.08},
    {37, 0.9, 0.15},               {39, 0.9, 0.1},
    {41, 1.2, 0.12},               {43, 0.8, 0.1},
    {69, 0.85, 0.12},              {71, 0.5, 0.1},
    {77, 0.8, 0.12},               {79, 0.6, 0.08},
    {85, 0.9, 0.08, InDouble},     {87, 0.7, 0.07},
    {89, 1.1, 0.06, InDouble},     {91, 0.9, 0.05},
    {121, 1.35, 0.17},             {123, 1.05, 0.12},
    {125, 1.05, 0.18},             {127, 0.75, 0.1},
    {133, 1, 0.08},                {135, 0.5, 0.06},
    {137, 1.2, 0.12},              {139, 0.8, 0.15},
    {141, 2.2, 0.4},
    {145, 1.2, 0.15},              {147, 1.5, 0.2},
    {149, 1.4, 0.25},              {151, 1.3, 0.2},
};
// clang-format on

// Shields, revival and the blessings come to a book's own reader, never to the one it strikes.
bool isCastOnTargets(int kind) {
  return kind != BUFF_NONE && !Skills::isBetween(kind, BUFF_SHIDUN, BUFF_FUHUO) &&
         !Skills::isBetween(kind, BUFF_WUDI, BUFF_STORED_23);
}

}  // namespace

// Attacker and skill are taken from the script, so it must be filled in before the strike is
// built. The teach step is read once and holds for the whole blow.
Strike::Strike(Battlefield& field, ActionScript& script, int target, int place, int level)
    : mField(field),
      mScript(script),
      mAttacker(script.attacker),
      mSkill(script.skill),
      mTarget(target),
      mPlace(place),
      mLevel(level),
      mTeachStep(field.listener().teachStep()) {}

void Strike::resolve() {
  readAttributes();
  mHit = rollToHit();
  // A shield turns the hit into a miss, which skips the damage steps as well as the book and the
  // reflection.
  if (shieldBlocks()) mHit = false;
  if (mHit) {
    mDamage = baseDamage();
    applySkillFactor();
    applySkillExtra();
    applyTalent();
    applyFixedDamage();
  }
  // Crit and weaknesses are worked out after a miss too, so the crit roll does not depend on the
  // hit.
  rollCrit();
  applyWeaknesses();
  if (mSkill == kAttackSappingSkill) {
    lowerAttack();
  } else {
    rollInvincibility();
    // Thunder collects the damage after invincibility has had its say but before the random
    // spread.
    Buffs::collectForThunder(mField, mTarget, mDamage);
    spread();
    // Must come before the health is taken, because it compares the damage with the health that
    // the target still has.
    rollRevival();
    takeHealth();
  }
  if (mHit) {
    castBook();
    reflect();
  }
}

void Strike::readAttributes() {
  mCritChance = mField.read(mAttacker, NPC_ATT_CRIT);
  mAttack = static_cast<float>(mField.read(mAttacker, NPC_ATT_ATTACK));
  mDefence = static_cast<float>(mField.read(mTarget, NPC_ATT_DEFENCE));
  // Each rank pierces 2 percent of the defence: at rank 10 the blow meets 80 percent of it.
  if (mSkill == kPiercingSkill) mDefence *= 1 - 0.02f * static_cast<float>(rank());
}

bool Strike::rollToHit() {
  // A blow that cannot miss returns before the roll and so uses no random number.
  if (!Skills::canMiss(mSkill) || isCardLesson(mTeachStep)) return true;
  const int hit = mField.read(mAttacker, NPC_ATT_HIT);
  const int dodge = mField.read(mTarget, NPC_ATT_DODGE);
  // A hit of 950 against a dodge of 100 leaves 850 chances in 1000.
  return mField.roll(sat::sub(hit, dodge), kPerMille);
}

// The books are rolled whatever the attacker's element, and also after a miss.
bool Strike::shieldBlocks() {
  const CNpc& target = mField.unit(mTarget);
  int shield = BUFF_NONE;
  if (target.GetQiJingShiDun(&mField.tables(), mField.GetSvrRand()) == BUFF_SHIDUN && attackerIs(ELEM_WATER)) {
    // The second book is rolled whenever this test fails, also when the first shield came up
    // against the wrong element. Only a successful first shield saves that draw.
    shield = BUFF_SHIDUN;
  } else if (target.GetQiJingMuDun(&mField.tables(), mField.GetSvrRand()) == BUFF_MUDUN && attackerIs(ELEM_EARTH)) {
    shield = BUFF_MUDUN;
  }
  if (shield == BUFF_NONE) return false;
  Buffs::CalAddBuff(mField, mAttacker, mTarget, shield, 1);
  return true;
}

int Strike::baseDamage() const {
  // The second term counts only while attack exceeds defence: 300 against 100 gives 225 + 200 =
  // 425, but 100 against 300 gives just 25.
  const float damage = mAttack * mAttack / (mAttack + mDefence) + std::max(mAttack - mDefence, 0.0f);
  return std::max(sat::toInt(damage), 1);
}

void Strike::applySkillFactor() {
  const SkillFactor* row = std::ranges::find(kSkillFactors, mSkill, &SkillFactor::skill);
  // A skill without a row keeps its base damage.
  if (row == std::end(kSkillFactors)) return;
  if (row->scaling == OfMaxHealth) mDamage = mField.readMax(mTarget, NPC_ATT_HP);
  if (row->scaling == InDouble) {
    // This row kind stays in double and the others in float, since the two can round to different
    // whole numbers and replays would then disagree.
    mDamage = sat::toInt(mDamage * (row->base + row->perRank * rank()));
  } else {
    scaleDamage(static_cast<float>(row->base) + static_cast<float>(row->perRank) * static_cast<float>(rank()));
  }
  if (row->scaling == AtLeastOne || row->scaling == InDouble) mDamage = std::max(mDamage, 1);
}

void Strike::applySkillExtra() {
  switch (mSkill) {
    case 77: {
      const bool slow = mField.read(mAttacker, NPC_ATT_SP_GAIN) < 25;
      // The gain grows by 5 and stops at 30: 20 becomes 25, and 27 becomes 30.
      mField.unit(mAttacker).SetAtt(NPC_ATT_SP_GAIN, slow ? mField.read(mAttacker, NPC_ATT_SP_GAIN) + 5 : 30);
      break;
    }
    case 133: mField.unit(mTarget).SetAtt(NPC_ATT_SP, mField.read(mTarget, NPC_ATT_SP) / 4); break;
    case 135: mField.unit(mTarget).SetAtt(NPC_ATT_SP, mField.read(mTarget, NPC_ATT_SP) / 2); break;
    // Adds 50 percentage points for this blow only; rollCrit() reads the raised chance later.
    case 137: mCritChance = sat::add(mCritChance, 500); break;
    case 139: {
      const int health = mField.read(mTarget, NPC_ATT_HP);
      // Doubles the damage against a target that is already wounded.
      if (health < mField.readMax(mTarget, NPC_ATT_HP)) mDamage = sat::mul(mDamage, 2);
      break;
    }
    default: break;
  }
}

// A negative factor makes a hit that heals.
void Strike::applyTalent() {
  // A unit without a talent gives an empty optional, which equals none of the numbers below.
  const std::optional<int> talent = mField.talent(mTarget);
  const int level = sat::add(mField.peek(mTarget, NPC_ATT_OPEN_SKILL_LV), 1);
  const auto m = static_cast<float>(level);
  if (talent == 14 && attackerIs(ELEM_FIRE)) scaleDamage(1 - 0.01f * m);
  if (talent == 18 && attackerIs(ELEM_WATER)) scaleDamage(1 - 0.02f * m);
  if (talent == 22 && mField.trait(mAttacker, TMPL_ATT_ID) == 5) scaleDamage(-0.005f * m);
  if (talent == 142 && attackerIs(ELEM_FIRE)) scaleDamage(-0.01f * m);
  // Works only on a blow that would kill, with 5 x level chances in 1000, so 10 percent at level
  // 20.
  if (talent == 126 && mDamage >= mField.read(mTarget, NPC_ATT_HP) && mField.roll(sat::mul(5, level), kPerMille)) {
    const auto health = static_cast<float>(mField.read(mTarget, NPC_ATT_HP));
    // Sets the damage so that 30 percent of the maximum remains. With 200 health of 1000 it
    // becomes -100, leaving 300 before crit, weaknesses and spread alter it.
    mDamage = sat::toInt(health - 0.3f * static_cast<float>(mField.readMax(mTarget, NPC_ATT_HP)));
  }
}

// Runs last among the hit steps because it replaces the figure outright, whatever attack, defence
// and talent made of it. At rank 1 the three skills deal 70, 35 and 140; crit and weaknesses still
// apply.
void Strike::applyFixedDamage() {
  if (mSkill == 61) mDamage = sat::add(50, sat::mul(20, rank()));
  if (mSkill == 63) mDamage = sat::add(25, sat::mul(10, rank()));
  if (mSkill == 131) mDamage = sat::add(100, sat::mul(40, rank()));
}

void Strike::rollCrit() {
  const auto chance = [this] { return sat::sub(mCritChance, mField.read(mTarget, NPC_ATT_CRIT_RESIST)); };
  // The roll is made even when resistance leaves no chance, and the lesson clears its result
  // afterwards, so neither case shifts the later draws.
  mCrit = mField.roll(chance() < 1 ? 0 : chance(), kPerMille);
  // The lessons count on their enemies' health.
  if (mAttacker == kPupilSlot && Skills::isOneOf(mTeachStep, {kLessonOpening, kLessonSwipeUp, kLessonSwipeDown})) {
    mCrit = false;
  }
  if (mCrit) mDamage = sat::toInt(mDamage * 1.5);
}

void Strike::applyWeaknesses() {
  if (Buffs::CheckBuff(mField, mTarget, BUFF_BINGDONG)) mDamage = sat::mul(mDamage, 2);
  // The doublings stack: a fire attacker deals four times the damage to a target that has both
  // buffs.
  if (attackerIs(ELEM_FIRE) && Buffs::CheckBuff(mField, mTarget, BUFF_FIRE_WEAK)) mDamage = sat::mul(mDamage, 2);
}

void Strike::lowerAttack() {
  // Level 0 takes 5 attack away, level 3 takes 20.
  const int change = sat::mul(-5, sat::add(mLevel, 1));
  mField.unit(mTarget).AddAtt(NPC_ATT_ATTACK, change);
  mScript.effects.push_back({mTarget, NPC_ATT_ATTACK, change});
}

void Strike::rollInvincibility() {
  // Asking AlreadyCastBuff() first keeps a spent buff from being granted again, and no number is
  // drawn in that case.
  if (!Buffs::AlreadyCastBuff(mField, mTarget, BUFF_WUDI) &&
      mField.unit(mTarget).GetQiJingWudi(&mField.tables(), mField.GetSvrRand()) == BUFF_WUDI) {
    Buffs::CalAddBuff(mField, mAttacker, mTarget, BUFF_WUDI, -1);
  }
  // Covers a buff gained just now as well as one still in force from an earlier blow.
  if (Buffs::CheckBuff(mField, mTarget, BUFF_WUDI)) mDamage = 0;
}

void Strike::spread() {
  // The spread is a hundredth of the damage: 1000 has a width of 10 and becomes 995 plus the pick.
  // Below 100 the width is 0.
  const int width = mDamage / 100;
  mDamage = sat::add(mDamage - width / 2, mField.pick(width));
}

void Strike::rollRevival() {
  // The book is rolled only for a hit that takes all the remaining health.
  if (!mHit || mField.read(mTarget, NPC_ATT_HP) > mDamage) return;
  if (mField.unit(mTarget).GetQiJingFuhuo(&mField.tables(), mField.GetSvrRand()) == BUFF_FUHUO) {
    Buffs::CalAddBuff(mField, mAttacker, mTarget, BUFF_FUHUO, -1);
  }
}

void Strike::takeHealth() {
  mField.unit(mTarget).AddAtt(NPC_ATT_HP, sat::neg(mDamage));
  // A miss gets its effect as well, marked by the hit flag.
  mScript.effects.push_back({mTarget, NPC_ATT_HP, sat::neg(mDamage), mCrit, mHit});
  mField.mTally.mAttackAll = sat::add(mField.mTally.mAttackAll, mDamage);
}

// With a server list the list picks the book, so that team mates agree; the local pick is still drawn first.
void Strike::castBook() {
  int kind = mField.unit(mAttacker).GetQiJingAttackSkillBuff(&mField.tables(), mField.GetSvrRand());
  // The lesson's book replaces the rolled one only after the draw has been made.
  if (mTeachStep == kLessonSwipeDown && isHero(mAttacker)) kind = lessonBook();
  if (isCastOnTargets(kind)) Buffs::CalAddBuff(mField, mAttacker, mTarget, kind, 1);
}

int Strike::lessonBook() const {
  // The place among the targets selects the attribute that holds the book, so the first target
  // gets the first book and the next target the one after it.
  const CItem* book = mField.tables().item(mField.peek(mAttacker, NPC_ATT_DOT0 + mPlace));
  return book ? book->GetAttNum() : BUFF_NONE;
}

// Only the script gets the blow: the attacker's health stays as it is.
void Strike::reflect() {
  Log::debug("Fenshen 6666666666666666666");
  // The chance is rolled last, so a number is used only for a normal attack on a holder of the
  // talent.
  if (Skills::IsPuGong(mSkill) && mField.talent(mTarget) == kReflectTalent && mField.roll(kReflectPercent, 100)) {
    mScript.effects.push_back({mAttacker, NPC_ATT_HP, -(mDamage / 2)});
  }
  Log::debug("Fenshen aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
}

void Strike::scaleDamage(float factor) { mDamage = sat::toInt(static_cast<float>(mDamage) * factor); }

int Strike::rank() const {
  // Stored levels start at 0 and ranks at 1. Ids with remainder 3 use the second skill's level;
  // all others, normal attacks included, use the first's.
  return sat::add(mField.peek(mAttacker, mSkill % 4 == 3 ? NPC_ATT_SKILL2_LV : NPC_ATT_SKILL1_LV), 1);
}

}  // namespace velk
