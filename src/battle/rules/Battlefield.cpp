/*
 * Reads and rolls for the fight's units: read() and readMax() skip one random number although
 * their result does not depend on it, so adding or dropping a call shifts all later rolls.
 */
#include "battle/rules/Battlefield.h"

#include "core/model/Random.h"

namespace velk {

std::optional<int> Battlefield::talent(int slot) const {
  if (peek(slot, NPC_ATT_OPEN_SKILL) <= 0) return std::nullopt;
  return trait(slot, TMPL_ATT_OPEN_SKILL);
}

int Battlefield::read(int slot, int attribute) {
  mRandom.skip(1);
  return unit(slot).GetAtt(attribute);
}

int Battlefield::readMax(int slot, int attribute) {
  mRandom.skip(1);
  return unit(slot).GetMaxAtt(attribute);
}

bool Battlefield::roll(int chance, int base) { return GameTools::GetRand(chance, base, GetSvrRand()); }

int Battlefield::pick(int count) { return GameTools::GetRandNum(count, GetSvrRand()); }

}  // namespace velk
