// The classes of skill ids. Role r owns four: 4r its normal attack, 4r+1 skill 1, 4r+2 its talent and 4r+3 skill 2.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace velk::Skills {

inline constexpr int kLastId = 151;

constexpr bool isOneOf(int id, std::initializer_list<int> ids) { return std::ranges::find(ids, id) != ids.end(); }
constexpr bool isBetween(int id, int first, int last) { return id >= first && id <= last; }

constexpr bool isNoAction(int id) {
  const bool talent = id % 4 == 2 && !isBetween(id, 80, 115);
  return talent || isBetween(id, 116, 119) || !isBetween(id, 0, kLastId);
}

constexpr bool isSupport(int id) { return isOneOf(id, {17, 19, 29, 31, 53, 55, 65, 67, 73, 75, 129}); }

// A normal attack.
constexpr bool IsPuGong(int id) { return id % 4 == 0 && (isBetween(id, 0, 88) || isBetween(id, 120, 148)); }

constexpr bool canMiss(int id) { return id % 4 == 0 && isBetween(id, 0, 112); }

constexpr bool IsSelfSkill(int id) { return isOneOf(id, {17, 19, 29, 31, 65, 67, 73, 75}); }

// Whether the skill changes health, and not some other attribute.
constexpr bool CheckHpSkill(int id) { return !isOneOf(id, {17, 19, 53, 55, 65, 67, 73, 75, 129, 143}); }

}  // namespace velk::Skills
