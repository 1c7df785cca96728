/*
 * Answers two questions about a skill number: how it is acted out, from a table, and what its
 * landing sounds like, from a chain of tests. Neither keeps any state, and a number that is not
 * listed gets a harmless default. The sounds are views of string literals, so callers may keep
 * them for as long as they like.
 */
#include "battle/view/playback/Choreography.h"

#include <algorithm>

#include "battle/rules/Skills.h"

namespace velk {
namespace {

using enum Family;

// Names the third value of a row, which would otherwise be a bare true.
constexpr bool kScreen = true;

// The table is searched from the front, so rows need no order, but a second row for the same skill
// would never be reached.
struct Row {
  int skill;
  // Values left out take the defaults: no sound and no screen effect. Since the values go by
  // position, a silent skill with a screen effect has to spell out the empty sound, as 59 does.
  Choreography choreography;
};

// One role a line: its normal attack, skill 1 and skill 2.
// clang-format off
constexpr Row kRows[] = {
    {0, {Strike, "sound/f2_1.mp3"}},  {1, {Rush, "sound/f3.mp3"}},        {3, {Clone, "sound/f4_1.mp3", kScreen}},
    {4, {Strike, "sound/f5.mp3"}},    {5, {Cast, "sound/f6_1.mp3"}},      {7, {CastAll, "sound/f6_1.mp3", kScreen}},
    {8, {Strike}},                    {9, {Rush, "sound/f8.mp3"}},        {11, {Chain, "sound/f8.mp3", kScreen}},
    {12, {CloseCast, "sound/f9.mp3"}}, {13, {CastAll, "sound/f10.mp3"}},  {15, {CastAll, "sound/f10.mp3", kScreen}},
    {16, {Strike, "sound/f11.mp3"}},  {17, {Cast, "sound/f12.mp3"}},      {19, {CastAll, "sound/f12.mp3", kScreen}},
    {20, {Strike}},                   {21, {Leap, "sound/f14.mp3", kScreen}}, {23, {DoubleLeap, "sound/f14.mp3", kScreen}},
    {24, {Strike, "sound/f15.mp3"}},  {25, {Rush, "sound/f16.mp3"}},      {27, {Chain, "sound/f16.mp3", kScreen}},
    {28, {Strike, "sound/f17.mp3"}},  {29, {Cast, "sound/f17.mp3"}},      {31, {CastAll, "sound/f17.mp3", kScreen}},
    {32, {Strike, "sound/f18.mp3"}},  {33, {Rush, "sound/f19.mp3"}},      {35, {Chain, "sound/f19.mp3", kScreen}},
    {36, {Strike, "sound/f20.mp3"}},  {37, {Rush, "sound/f21.mp3"}},      {39, {Chain, "sound/f21.mp3", kScreen}},
    {40, {Strike, "sound/f22.mp3"}},  {41, {Rush, "sound/f22.mp3"}},      {43, {Chain, "sound/f22.mp3", kScreen}},
    {44, {Strike, "sound/f23.mp3"}},  {45, {Rush, "sound/f24.mp3"}},      {47, {Chain, "sound/f24.mp3", kScreen}},
    {48, {Strike, "sound/f25.mp3"}},  {49, {Cast, "sound/f26_1.mp3"}},    {51, {CastAll, "sound/f26_1.mp3", kScreen}},
    {52, {Strike, "sound/f2_1.mp3"}}, {53, {Cast, "sound/f27.mp3"}},      {55, {CastAll, "sound/f27.mp3", kScreen}},
    {56, {Strike, "sound/f2_1.mp3"}}, {57, {Rush}},                       {59, {Chain, "", kScreen}},
    {60, {Strike, "sound/f2_1.mp3"}}, {61, {Cast, "sound/f28_1.mp3"}},    {63, {CastAll, "sound/f28_1.mp3", kScreen}},
    {64, {Strike, "sound/f29.mp3"}},  {65, {Cast, "sound/f30_1.mp3"}},    {67, {CastAll, "sound/f30_1.mp3", kScreen}},
    {68, {Strike, "sound/f29.mp3"}},  {69, {Rush, "sound/f31_1.mp3"}},    {71, {Chain, "sound/f31_1.mp3", kScreen}},
    {72, {Strike, "sound/f29.mp3"}},  {73, {Cast}},                       {75, {CastAll, "", kScreen}},
    {76, {Strike, "sound/f29.mp3"}},  {77, {Rush}},                       {79, {Chain, "", kScreen}},
    {84, {Strike, "sound/f2_1.mp3"}}, {85, {Rush}},                       {87, {Chain, "", kScreen}},
    {88, {Strike, "sound/f2_1.mp3"}}, {89, {Rush}},                       {91, {Chain, "", kScreen}},
    {120, {Strike, "sound/f23.mp3"}}, {121, {Rush, "sound/f32.mp3"}},     {123, {Chain, "sound/f32.mp3", kScreen}},
    {124, {Strike, "sound/f23.mp3"}}, {125, {CastAll, "sound/f33.mp3"}},  {127, {CastAll, "sound/f33.mp3", kScreen}},
    {128, {Strike, "sound/f23.mp3"}}, {129, {Cast, "sound/f34.mp3"}},     {131, {CastAll, "", kScreen}},
    {132, {Strike, "sound/f35.mp3"}}, {133, {Cast, "sound/f36.mp3"}},     {135, {CastAll, "sound/f36.mp3", kScreen}},
    {136, {Strike, "sound/f23.mp3"}}, {137, {Cast, "sound/f37.mp3"}},     {139, {Cast}},
    {140, {CloseCast, "sound/f9.mp3"}}, {141, {Cast, "sound/f26_1.mp3"}}, {143, {CastAll, "sound/f38.mp3", kScreen}},
    {144, {Strike, "sound/f29.mp3"}}, {145, {Rush, "sound/f39.mp3"}},     {147, {Rush, "sound/f39.mp3", kScreen}},
    {148, {Strike, "sound/f29.mp3"}}, {149, {Rush, "sound/f40.mp3"}},     {151, {Chain, "sound/f40.mp3", kScreen}},
};
// clang-format on

}  // namespace

// Skill 11 gives Chain with "sound/f8.mp3" and the screen effect. Skill 2 has no row and gives
// Plain, silent and without the effect.
Choreography choreographyOf(int skill) {
  const Row* row = std::ranges::find(kRows, skill, &Row::skill);
  return row == std::end(kRows) ? Choreography() : row->choreography;
}

// The groups share no number, so the order of the tests does not matter. A new skill must go into
// one group only, or the earlier test wins.
std::string_view hitSoundOf(int skill) {
  using Skills::isOneOf;
  // Skills 8 and 20 have no sound in their rows, so this is the one they are heard by.
  if (skill == 8) return "sound/f7.mp3";
  if (skill == 20) return "sound/f13.mp3";
  // These three begin with "sound/f26_1.mp3" in the table and land with its second half. The next
  // three groups are paired in the same way, so a change to one half calls for a look at the
  // other.
  if (isOneOf(skill, {49, 51, 141})) return "sound/f26_2.mp3";
  if (isOneOf(skill, {61, 63})) return "sound/f28_2.mp3";
  if (isOneOf(skill, {65, 67})) return "sound/f30_2.mp3";
  if (isOneOf(skill, {69, 71})) return "sound/f31_2.mp3";
  // Some of these, such as 80 and 92, have no row above: their blows simply land, but still with
  // this sound.
  const bool thuds = isOneOf(
      skill, {0,   1,   12,  24,  28,  32,  44,  48,  52,  56,  60,  64,  68,  72,  76,  80,  84,  88,  92,  96, 100,
              104, 108, 112, 120, 121, 123, 124, 125, 127, 128, 129, 131, 133, 135, 136, 137, 139, 140, 144, 148});
  // Skills outside the groups, such as 4, land silently; PlayActionHited tests for the empty view
  // before it plays anything.
  return thuds ? "sound/f2_2.mp3" : "";
}

}  // namespace velk
