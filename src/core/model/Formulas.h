// The formulas that several screens share. All of them take any level without overflowing.
#pragma once

#include <cmath>
#include <cstdint>

namespace velk::GameTools {

// The experience that a hero needs at a level.
int GetLevelExp(int level);

int GetTeamHpMax(int teamLevel);

// The experience that the party needs for its next level, and how much of it `exp` is, from 0 to 100.
std::int64_t GetTeamExpNeed(int teamLevel);
int GetTeamExpPercent(int exp, int teamLevel);

// The scale at which a chapter's board is drawn.
float GetFbScale(int chapter);

// The number of dot materials that opens a book slot, by the slot's attribute index.
int GetXiuxianDotUnlockPrice(int id);

// In coins.
int GetSkillUpgradePrice(int level);

// The number that a skill's text shows at a level.
float GetSkillNum(int skill, int level);

template <class Point>
float CalDistanse(const Point& a, const Point& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace velk::GameTools
