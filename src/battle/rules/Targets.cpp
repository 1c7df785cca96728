/*
 * Turns a slot, or a skill number, into the list of slots an action reaches. The pickers filter
 * one side's live slots in slot order, then trim, reorder or swap the list, and give kNoSlot or an
 * empty list when nobody fits. Despite the "Rand" in many names, chance enters only through
 * sample, and the functions that can reach it take a non-const field. A unit's slot and its
 * position are separate numbers: lines go by position, columns by slot. ofSupportSkill and
 * ofDamageSkill map a skill number to its picker.
 */
#include "battle/rules/Targets.h"

#include <algorithm>

#include "core/model/Saturate.h"

namespace velk::Targets {
namespace {

enum class Column { Front, Back };

// The test runs only on slots that are already known to be live, so it may read the unit's
// attributes. The order of slotsOf is kept, and the callers that trim the list or take its first
// entry rely on that.
template <class Test>
SlotList liveSlots(const Battlefield& field, Side side, Test test) {
  SlotList slots;
  for (int slot : slotsOf(side)) {
    if (field.isLive(slot) && test(slot)) slots.push_back(slot);
  }
  return slots;
}

SlotList liveSlots(const Battlefield& field, Side side) {
  return liveSlots(field, side, [](int) { return true; });
}

// A negative count gives an empty list, and a count beyond the size leaves the list as it is.
SlotList atMost(SlotList slots, int count) {
  if (count < std::ssize(slots)) slots.resize(std::max(count, 0));
  return slots;
}

int firstOf(const SlotList& slots) { return slots.empty() ? kNoSlot : slots.front(); }

int positionOf(const Battlefield& field, int slot) { return field.peek(slot, NPC_ATT_POS); }

// A line goes by the units' positions, a column by their slots.
SlotList line(const Battlefield& field, Side side, int count, bool back) {
  const auto inFront = [&](int slot) { return positionOf(field, slot) < slotsOf(side).front() + kRowCount; };
  // With `back` set this list is worked out but not used, and the result is empty when nobody
  // stands behind.
  const SlotList front = atMost(liveSlots(field, side, inFront), count);
  if (!back && !front.empty()) return front;
  return atMost(liveSlots(field, side, [&](int slot) { return !inFront(slot); }), count);
}

// Asked for the back with nobody there, this looks in front instead, which the list version does
// not do. If the second search fails too, the side has no live unit.
int firstInLine(const Battlefield& field, Side side, bool back) {
  const int slot = firstOf(line(field, side, 1, back));
  return slot == kNoSlot ? firstOf(line(field, side, 1, false)) : slot;
}

SlotList column(const Battlefield& field, Side side, Column wanted) {
  const SlotList slots =
      liveSlots(field, side, [=](int slot) { return isFrontSlot(slot) == (wanted == Column::Front); });
  // Falling back to the whole side can only bring in the other column, since the wanted one has
  // just proved empty.
  return slots.empty() ? liveSlots(field, side) : slots;
}

// Each unit beyond the first `count` takes the place of one of those.
SlotList sample(Battlefield& field, const SlotList& slots, int count) {
  // With slots {6, 7, 8} and a count of 2, the list starts as {6, 7} and one draw follows: 0 gives
  // {8, 7}, 1 gives {6, 8}. With a count of 1 there is only place 0, so the last slot wins, yet
  // the draws still move the random source on. A column no longer than the count draws nothing.
  SlotList chosen = atMost(slots, count);
  for (std::size_t i = chosen.size(); i < slots.size(); ++i) chosen[field.pick(count)] = slots[i];
  return chosen;
}

int foremost(const Battlefield& field, Side side) {
  const SlotList live = liveSlots(field, side);
  if (live.empty()) return kNoSlot;
  // min_element needs a non-empty list to be dereferenced, hence the check above. On equal
  // positions the earlier slot wins.
  return *std::ranges::min_element(live, {}, [&](int slot) { return positionOf(field, slot); });
}

SlotList firstLive(const Battlefield& field, Side side, int count) {
  // Only units standing in their own place count, with the position given either within the side
  // or offset by a whole side. A slot with remainder 2 accepts 2 and 2 + kSideSize; a live unit at
  // another position is passed over.
  const auto inPosition = [&](int slot) {
    return positionOf(field, slot) == slot % kSideSize || positionOf(field, slot) == slot % kSideSize + kSideSize;
  };
  return atMost(liveSlots(field, side, inPosition), count);
}

int lineLength(const Battlefield& field, int attacker, int skill) {
  // The stored level counts from 0. For skill 3 a stored 38 becomes 39, and 39 / 20 + 2 gives 3
  // targets; a stored 39 becomes 40 and gives 4.
  const int level = sat::add(field.peek(attacker, NPC_ATT_SKILL1_LV), 1);
  // clang-format off
  switch (skill) {
    case 27: case 47: case 59: case 87: case 91: case 123: return 2;
    case 3: return level / 20 + 2;
    case 15: return 4;
    case 51: return level / 25 + 2;
    case 143: return 6;
    default: return 1;
  }
  // clang-format on
}

}  // namespace

int CalGetRandLiveNpcLine(const Battlefield& field, int a, bool back) { return firstInLine(field, sideOf(a), back); }

int CalGetRandLiveEnemyLine(const Battlefield& field, int a, bool back) {
  return firstInLine(field, sideFacing(a), back);
}

SlotList CalGetRandLiveNpcLine(const Battlefield& field, int a, int count, bool back) {
  return line(field, sideOf(a), count, back);
}

SlotList CalGetRandLiveEnemyLine(const Battlefield& field, int a, int count, bool back) {
  return line(field, sideFacing(a), count, back);
}

SlotList CalGetRandLiveHeroOneLine(const Battlefield& field, int a) {
  // A count of kSideSize never cuts the row short, so the whole line is taken.
  return CalGetRandLiveNpcLine(field, a, kSideSize, false);
}

SlotList CalGetRandLiveEnemyOneLine(const Battlefield& field, int a) {
  return CalGetRandLiveEnemyLine(field, a, kSideSize, false);
}

int CalGetRandLiveNpc(const Battlefield& field, int a) { return foremost(field, sideOf(a)); }

int CalGetRandLiveEnemy(const Battlefield& field, int a) { return foremost(field, sideFacing(a)); }

SlotList CalGetRandLiveNpc(const Battlefield& field, int a, int count) { return firstLive(field, sideOf(a), count); }

SlotList CalGetRandLiveEnemy(const Battlefield& field, int a, int count) {
  return firstLive(field, sideFacing(a), count);
}

SlotList CalGetEnemy11(const Battlefield& field, int a) {
  const int first = CalGetRandLiveEnemyLine(field, a, false);
  if (first == kNoSlot) return {};
  // The line goes by position, so its first unit may still sit in a back slot. It is then hit
  // alone.
  if (!isFrontSlot(first)) return {first};
  // Behind goes by position, which need not match the slot: positions may run below 0.
  const int wanted = sat::add(positionOf(field, first), kRowCount);
  // Only an exact position counts: were kRowCount 3, a first unit at 6 would bring in a live back
  // slot at 9 and no other. Without a match the front unit is the only target.
  const SlotList behind = liveSlots(field, sideFacing(a),
                                    [&](int slot) { return !isFrontSlot(slot) && positionOf(field, slot) == wanted; });
  return behind.empty() ? SlotList{first} : SlotList{first, behind.front()};
}

SlotList CalGetEnemy09(const Battlefield& field, int a) { return column(field, sideFacing(a), Column::Back); }

SlotList CalGetEnemy90(const Battlefield& field, int a) { return column(field, sideFacing(a), Column::Front); }

SlotList CalGetEnemy01(Battlefield& field, int a) { return sample(field, CalGetEnemy09(field, a), 1); }

SlotList CalGetEnemy02(Battlefield& field, int a) { return sample(field, CalGetEnemy09(field, a), 2); }

SlotList CalGetEnemy10(Battlefield& field, int a) { return sample(field, CalGetEnemy90(field, a), 2); }

// clang-format off
SlotList ofSupportSkill(const Battlefield& field, int caster, int skill) {
  // Skills 53 and 55 reach the other side; a skill not listed here falls on the caster alone.
  switch (skill) {
    case 19: case 67: return CalGetRandLiveNpc(field, caster, 6);
    case 31:          return CalGetRandLiveNpc(field, caster, 3);
    case 129:         return CalGetRandLiveHeroOneLine(field, caster);
    case 53:          return CalGetRandLiveEnemy(field, caster, 1);
    case 55:          return CalGetRandLiveEnemy(field, caster, 2);
    default:          return {caster};
  }
}

SlotList ofDamageSkill(Battlefield& field, int attacker, int skill) {
  // This comes before the skill is looked at, so the lesson's blow goes to a fixed slot, without a
  // draw or a check that the unit lives.
  if (field.listener().teachStep() == kLessonSwipeUp) return {kEnemySlots.front()};
  switch (skill) {
    case 7: case 35: case 151:             return CalGetEnemy11(field, attacker);
    case 11: case 39: case 71:             return CalGetEnemy02(field, attacker);
    case 21: case 147: case 149:           return CalGetEnemy10(field, attacker);
    case 23: case 69: case 133: case 145:  return CalGetEnemy01(field, attacker);
    case 79:                               return CalGetEnemy90(field, attacker);
    case 61: case 131: case 135: case 139: return CalGetEnemy09(field, attacker);
    case 43: case 125:                     return CalGetRandLiveEnemyOneLine(field, attacker);
    case 63: case 127:                     return CalGetRandLiveEnemy(field, attacker, kSideSize);
    // Skills without a pattern of their own strike along the line, one unit deep unless lineLength
    // says more.
    default: return CalGetRandLiveEnemyLine(field, attacker, lineLength(field, attacker, skill), false);
  }
}
// clang-format on

}  // namespace velk::Targets
