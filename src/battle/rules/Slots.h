// The twelve places of a fight: six a side, each side a front and a back column of three rows.
#pragma once

#include <array>
#include <vector>

namespace velk {

inline constexpr int kNoSlot = -1;
inline constexpr int kRowCount = 3;
inline constexpr int kSideSize = 6;
inline constexpr int kSlotCount = 12;

enum class Side { Heroes, Enemies };

using SlotList = std::vector<int>;

inline constexpr std::array<int, kSideSize> kHeroSlots{0, 1, 2, 3, 4, 5};
inline constexpr std::array<int, kSideSize> kEnemySlots{6, 7, 8, 9, 10, 11};
inline constexpr std::array<int, kSlotCount> kAllSlots{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

constexpr bool isSlot(int slot) { return slot >= 0 && slot < kSlotCount; }
constexpr bool isHero(int slot) { return slot < kSideSize; }
constexpr bool isFrontSlot(int slot) { return slot % kSideSize < kRowCount; }
// 0 is the top row.
constexpr int rowOf(int slot) { return slot % kRowCount; }

constexpr Side sideOf(int slot) { return isHero(slot) ? Side::Heroes : Side::Enemies; }
constexpr Side sideFacing(int slot) { return isHero(slot) ? Side::Enemies : Side::Heroes; }
constexpr const std::array<int, kSideSize>& slotsOf(Side side) {
  return side == Side::Heroes ? kHeroSlots : kEnemySlots;
}

}  // namespace velk
