// Who an action reaches. "Npc" and "Hero" pickers look at the side of slot `a`, "Enemy" pickers at the other side.
#pragma once

#include "battle/rules/Battlefield.h"

namespace velk::Targets {

// The first live unit in front, else the first behind; kNoSlot when the side has fallen. `back` prefers those behind.
int CalGetRandLiveNpcLine(const Battlefield& field, int a, bool back);
int CalGetRandLiveEnemyLine(const Battlefield& field, int a, bool back);
// Up to `count` of the units in front, else of those behind. `back` takes only those behind.
SlotList CalGetRandLiveNpcLine(const Battlefield& field, int a, int count, bool back);
SlotList CalGetRandLiveEnemyLine(const Battlefield& field, int a, int count, bool back);
// Everyone in front, else everyone behind.
SlotList CalGetRandLiveHeroOneLine(const Battlefield& field, int a);
SlotList CalGetRandLiveEnemyOneLine(const Battlefield& field, int a);

// The live unit with the smallest position.
int CalGetRandLiveNpc(const Battlefield& field, int a);
int CalGetRandLiveEnemy(const Battlefield& field, int a);
// The first `count` live units.
SlotList CalGetRandLiveNpc(const Battlefield& field, int a, int count);
SlotList CalGetRandLiveEnemy(const Battlefield& field, int a, int count);

inline bool anyHeroLives(const Battlefield& field) { return CalGetRandLiveNpc(field, 0) != kNoSlot; }
inline bool anyEnemyLives(const Battlefield& field) { return CalGetRandLiveEnemy(field, 0) != kNoSlot; }

// The digits say how many of the front and of the back column, 9 being all. An empty column gives way to the other.
SlotList CalGetEnemy11(const Battlefield& field, int a);
SlotList CalGetEnemy09(const Battlefield& field, int a);
SlotList CalGetEnemy90(const Battlefield& field, int a);
// These three draw once for each unit of the column beyond their number. Despite its digits, 10 takes two.
SlotList CalGetEnemy01(Battlefield& field, int a);
SlotList CalGetEnemy02(Battlefield& field, int a);
SlotList CalGetEnemy10(Battlefield& field, int a);

SlotList ofSupportSkill(const Battlefield& field, int caster, int skill);
SlotList ofDamageSkill(Battlefield& field, int attacker, int skill);

}  // namespace velk::Targets
