/*
 * Computes experience needs, prices, drawing scales and skill numbers as pure functions of their
 * arguments, with constant tables as the only data. The experience formulas first pass the level
 * through a clamp that also widens it to 64 bits, and narrow the result only where an int is
 * returned. Skill numbers take one of two paths: a switch for the curves that are not straight
 * lines, then a table of slopes and bases.
 */
#include "core/model/Formulas.h"

#include <algorithm>
#include <iterator>

#include "core/model/Codes.h"
#include "core/model/Saturate.h"

namespace velk::GameTools {
namespace {

// Far above any level that can be reached, and low enough for the fifth powers below to fit in 64 bits.
constexpr int kHighestLevel = 5000;
constexpr int kHighestSkillLevel = 50;

// The 64-bit return type matters as much as the clamp, since callers multiply the result directly.
// At level 5000 GetTeamExpNeed comes to about 3.7e18, under the 64-bit limit of about 9.2e18, so a
// higher cap or coefficient needs that sum worked out again.
std::int64_t saneLevel(int level) { return std::clamp(level, 0, kHighestLevel); }

// The number that a skill's text shows, at the level that the battle counts (the stored level + 1).
struct LinearSkill {
  int skill;
  float perLevel;
  float base;
};

constexpr LinearSkill kLinearSkills[] = {
    {1, 2, 0},      {2, 6, 6},      {5, 10, 105},   {6, 5, 5},         {7, 5, 80},     {9, 0.5f, 5},   {10, 1, 1},
    {11, 0.25f, 5}, {13, 15, 110},  {14, 1, 0},     {15, 6, 60},       {17, 5, 0},     {18, 1, 1},     {19, 2, 0},
    {21, 12, 125},  {23, 15, 125},  {25, 16, 135},  {26, 0.5f, 5},     {27, 12, 85},   {29, 10, 20},   {30, 4, -4},
    {31, 10, 20},   {33, 10, 100},  {34, 1, 1},     {35, 8, 85},       {37, 15, 90},   {38, 1, 5},     {39, 10, 90},
    {41, 12, 120},  {42, 1, 5},     {43, 10, 80},   {45, 3, 90},       {47, 5, 100},   {49, 3, 90},    {51, 5, 100},
    {53, 0.5f, 1},  {54, 3, 0},     {55, 0.25f, 1}, {61, 20, 50},      {62, 5, 0},     {63, 10, 25},   {65, 4, 0},
    {66, 2, -1},    {67, 2, 0},     {69, 12, 85},   {70, 3, 0},        {71, 10, 50},   {77, 12, 80},   {78, 0.5f, 1},
    {79, 8, 60},    {85, 8, 90},    {86, 1, 1},     {87, 7, 70},       {89, 6, 110},   {90, 1, 1},     {91, 5, 90},
    {121, 17, 135}, {122, 5, 0},    {123, 12, 105}, {125, 18, 105},    {126, 0.5f, 0}, {127, 10, 75},  {129, 4, 0},
    {130, 8, 8},    {131, 40, 100}, {133, 8, 100},  {134, 0.5f, 0.5f}, {135, 6, 50},   {137, 12, 120}, {138, 5, 0},
    {139, 15, 80},  {141, 40, 220}, {142, 1, 0},    {143, 5, 0},       {145, 15, 120}, {146, 4, 0},    {147, 20, 150},
    {149, 25, 140}, {150, 2, 2},    {151, 20, 130},
};

}  // namespace

int GetLevelExp(int level) {
  const auto l = saneLevel(level);
  // The whole division adds 500 once per ten levels: level 10 gives 10000 + 1500 + 500 + 100 =
  // 12100. High levels pass the int range and stop at its maximum.
  return sat::narrow(10 * l * l * l + 15 * l * l + 500 * (l / 10) + 100);
}

int GetTeamHpMax(int teamLevel) { return std::min(teamLevel, 100) + 100; }

std::int64_t GetTeamExpNeed(int teamLevel) {
  const auto l = saneLevel(teamLevel), l2 = l * l, l3 = l2 * l, l4 = l3 * l;
  // Each whole division is 0 below its threshold, so a term starts at level 40, 45, 50, 55 or 60
  // and then grows in steps. Level 1 needs 2 * (5 + 1) + 35 = 47.
  return 2 * (5 * l + l2 + 5 * (l / 40) * l2) + 15 * (l / 45) * l2 + 15 * (l / 50) * l3 + 20 * (l / 55) * l4 +
         50 * (l / 60) * l4 + 35;
}

int GetTeamExpPercent(int exp, int teamLevel) {
  // The need is never below 35, so a negative exp is the only way to a negative percentage, which
  // the clamp turns into 0.
  return std::clamp(sat::percent(exp, GetTeamExpNeed(teamLevel)), 0, 100);
}

float GetFbScale(int chapter) {
  switch (chapter) {
    case 0: return 0.5f;
    case 3:
    case 4: return 0.4f;
    default: return 1;
  }
}

int GetXiuxianDotUnlockPrice(int id) {
  switch (id) {
    case NPC_ATT_DOT3: return 5;
    case NPC_ATT_DOT4: return 10;
    case NPC_ATT_DOT5: return 50;
    case NPC_ATT_DOT6: return 120;
    default: return 0;
  }
}

int GetSkillUpgradePrice(int level) {
  // The price is that of the level being bought: level 3 pays 100 * 4 * 4 = 1600. From level 49 on
  // it stays at 250000.
  const int next = std::clamp(level, 0, kHighestSkillLevel - 1) + 1;
  return 100 * next * next;
}

float GetSkillNum(int skill, int level) {
  const int l = std::clamp(level, 1, kHighestSkillLevel);
  switch (skill) {
    // Whole division makes this a step: 2 up to level 19, 3 from level 20.
    case 3: return static_cast<float>(2 + l / 20);
    case 22: return static_cast<float>(l / 2);
    case 46:
    case 50: return static_cast<float>(0.015 * l * l + 10);
    default: break;
  }
  const auto row = std::ranges::find(kLinearSkills, skill, &LinearSkill::skill);
  // Skill 5 at level 3 shows 10 * 3 + 105 = 135; a skill without a row shows 0.
  return row == std::end(kLinearSkills) ? 0 : row->perLevel * static_cast<float>(l) + row->base;
}

}  // namespace velk::GameTools
