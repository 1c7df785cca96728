/*
 * Decides what a unit does with its turn and has Combat resolve the chosen skill into a script.
 * obey carries out a player's command, while CalDoSkill chooses for enemies and for heroes in
 * automatic play. obey spends the special points itself; CalDoSkill only reports through spendsSp
 * that they are due. Reads through the field can draw random numbers, so the number and order of
 * reads are part of the result.
 */
#include "battle/rules/Turns.h"

#include "battle/rules/Buffs.h"
#include "battle/rules/Combat.h"
#include "core/model/Saturate.h"

namespace velk::Turns {
namespace {

// Enemies use a skill in the middle and at the end of a cycle of rounds.
constexpr int kFrontCycle = 6;
constexpr int kBackCycle = 8;

bool consume(Battlefield& field, int slot, int kind) {
  return Buffs::CheckBuff(field, slot, kind) && Buffs::RemoveBuff(field, slot, kind);
}

// Every buff that lasts until the unit's turn is used up by it, also when another has already cost the turn.
bool losesTurn(Battlefield& field, int slot, bool sealCostsTurn) {
  // Each check gets its own variable because a chain of || would stop at the first hit and leave
  // the later buffs in place. The frozen state is only looked up, so it outlasts the turn.
  const bool stunned = consume(field, slot, BUFF_SKIP_TURN);
  const bool sealed = consume(field, slot, BUFF_SKILL_SEAL);
  const bool frozen = Buffs::CheckBuff(field, slot, BUFF_BINGDONG);
  const bool asleep = consume(field, slot, BUFF_SKIP_ACTION);
  return stunned || (sealed && sealCostsTurn) || frozen || asleep;
}

Command bestSkill(const Battlefield& field, int slot) {
  return field.peek(slot, NPC_ATT_STAR) < kStarsForSkill2 ? Command::Skill1 : Command::Skill2;
}

Command heroChoice(Battlefield& field, int slot) {
  return field.read(slot, NPC_ATT_SP) >= kFullSp ? bestSkill(field, slot) : Command::Attack;
}

Command enemyChoice(const Battlefield& field, int slot) {
  const int cycle = isFrontSlot(slot) ? kFrontCycle : kBackCycle;
  // Rounds 1 to 6 give beats 1 to 6 and round 7 starts again at 1. A front enemy thus uses skill 1
  // in round 3 and its best skill in round 6, a back enemy in rounds 4 and 8.
  const int beat = (field.mTally.mRound - 1) % cycle + 1;
  if (beat == cycle) return bestSkill(field, slot);
  return beat == cycle / 2 ? Command::Skill1 : Command::Attack;
}

int skillOf(const Battlefield& field, int slot, Command command) {
  if (command == Command::Attack) return field.trait(slot, TMPL_ATT_NORMAL_SKILL);
  return field.trait(slot, command == Command::Skill1 ? TMPL_ATT_SKILL1 : TMPL_ATT_SKILL2);
}

// A plain attack shares the level of skill 1.
int levelAttribute(Command command) { return command == Command::Skill2 ? NPC_ATT_SKILL2_LV : NPC_ATT_SKILL1_LV; }

}  // namespace

std::optional<ActionScript> CalDoAttack(Battlefield& field, int slot) {
  // A seal does not stop a plain attack, but it is used up by it.
  if (losesTurn(field, slot, false)) return std::nullopt;
  const int level = field.read(slot, NPC_ATT_SKILL1_LV);
  return Combat::CalCastSkill(field, slot, skillOf(field, slot, Command::Attack), level);
}

std::optional<ActionScript> CalDoSpeAction(Battlefield& field, int slot, int skill, int level) {
  if (Buffs::CheckBuff(field, slot, BUFF_SKILL_SEAL) || Buffs::CheckBuff(field, slot, BUFF_BINGDONG)) {
    return std::nullopt;
  }
  return Combat::CalCastSkill(field, slot, skill, level);
}

std::optional<ActionScript> obey(Battlefield& field, int slot, Command command) {
  if (command == Command::Attack) return CalDoAttack(field, slot);
  // The points go before the buffs are checked, so a sealed or frozen hero loses them without
  // casting. Whether the hero can pay is not checked here; canObey answers that.
  spendSp(field, slot);
  const int level = sat::add(field.read(slot, levelAttribute(command)), 1);
  return CalDoSpeAction(field, slot, skillOf(field, slot, command), level);
}

AutomaticTurn CalDoSkill(Battlefield& field, int slot) {
  field.pick(3);  // decides nothing, but moves the list or the generator on
  const Command command = isHero(slot) ? heroChoice(field, slot) : enemyChoice(field, slot);
  const bool casts = command != Command::Attack;
  // A seal costs the turn only when an enemy was about to cast.
  if (losesTurn(field, slot, casts && !isHero(slot))) return {};
  const int level = sat::add(field.peek(slot, levelAttribute(command)), casts ? 1 : 0);
  return {Combat::CalCastSkill(field, slot, skillOf(field, slot, command), level), casts && isHero(slot)};
}

bool canObey(Battlefield& field, int slot, Command command) {
  if (command == Command::Attack) return true;
  if (field.read(slot, NPC_ATT_SP) < kFullSp) return false;
  return command == Command::Skill1 || field.read(slot, NPC_ATT_STAR) >= kStarsForSkill2;
}

void AddSp(Battlefield& field, int slot) {
  int gain = field.read(slot, NPC_ATT_SP_GAIN);
  if (gain == 0) gain = field.trait(slot, TMPL_ATT_SP_GAIN);
  // Below the cap this runs twice, once to compare and once for the value, and so reads the points
  // twice; at the cap it runs once. Points of 90 with a gain of 25 end at 100.
  const auto raised = [&] { return sat::add(field.read(slot, NPC_ATT_SP), gain); };
  field.unit(slot).SetAtt(NPC_ATT_SP, raised() < kFullSp ? raised() : kFullSp);
  field.mRandom.skip(1);  // the card reads the points twice: for its bar and for its glow
  field.listener().onSpGained(slot, gain, field.read(slot, NPC_ATT_SP));
}

void spendSp(Battlefield& field, int slot) {
  field.unit(slot).SetAtt(NPC_ATT_SP, 0);
  field.listener().onSpSpent(slot, field.read(slot, NPC_ATT_SP));
}

}  // namespace velk::Turns
