// Buffs in a fight: how long they last, what they do at a round's end, and what their effects do to health.
#pragma once

#include <optional>

#include "battle/rules/Battlefield.h"

namespace velk::Buffs {

void CalAddBuff(Battlefield& field, int from, int slot, int kind, int value);

// The unit's buff of the kind while it is in force, else null.
CBuff* CheckBuff(Battlefield& field, int slot, int kind);
// True for a buff that counts rounds, even when it is spent.
bool AlreadyCastBuff(Battlefield& field, int slot, int kind);
// True once after each time that the buff was added: its name is shown then.
bool CheckBuffInit(Battlefield& field, int slot, int kind);

// Takes the buff and its effect away; without `anyRounds` only one whose rounds have run out.
bool RemoveBuff(Battlefield& field, int slot, int kind, bool anyRounds = true);
// For a unit that has fallen. Its revival stays.
void RemoveNpcAllBuff(Battlefield& field, int slot);

// Heaven's thunder adds up every change of its holder's health, whichever way it goes.
void collectForThunder(Battlefield& field, int slot, int change);

// The round's end.
void CalClearBuff(Battlefield& field);
// The books that work at a round's start; true when one did.
bool CalChuFaBuff(Battlefield& field);

// Whether the effect of one of the unit's buffs is still showing something that the next round has to wait for.
bool isAnimating(const Battlefield& field, int slot);
void setAnimating(Battlefield& field, int slot, int kind, bool on);

// A new buff that a blow makes known, and the health change that its effect carries.
struct Announcement {
  int kind;
  int change;
};
// One kind for each blow; the others wait for a later one.
std::optional<Announcement> announce(Battlefield& field, int attacker, int target);

// Gives the unit its health back and says how much of that is to be shown.
int revive(Battlefield& field, int slot);

}  // namespace velk::Buffs
