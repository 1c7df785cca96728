/*
 * Checks damage, support skills and the choice of targets by casting skills in a Ring, where
 * random draws come from a list that a test can pin. Each case sets up fighters, with the enemies
 * in slots 6 to 11, casts, and compares the effects, the attributes left and often the number of
 * draws. Draws are known by their place alone, so one more or one fewer shifts every later roll.
 */
#include <gmock/gmock.h>

#include "Ring.h"
#include "battle/rules/Buffs.h"
#include "core/model/Random.h"
#include "core/model/Saturate.h"

namespace velk {
namespace {

using testing::ElementsAre;

// The draws of one normal attack that hits and does not kill.
enum Draw {
  // Places count from 0 in the order in which the attack draws. A condition that adds or skips a
  // draw moves the later ones, hence the offsets such as kCritRoll + 1 in the tests.
  kCritRead,
  kAttackRead,
  kDefenceRead,
  kHitRead,
  kDodgeRead,
  kHitRoll,
  kStoneRoll,
  kWoodRoll,
  kResistRead,
  kCritRoll,
  kInvincibleRoll,
  kSpreadRoll,
  kHealthRead,
  kBookRoll,
  // Comes to 14, and is also the place of the first draw after a plain attack.
  kDrawsPerAttack
};

// The dull number makes a spread of 0 up to 199 damage, and takes 1 off from 200 to 399.
TEST(Damage, BaseFollowsAttackAndDefence) {
  // The figures fit attack x attack / (attack + defence), plus what attack has above defence, and
  // never less than 1: 200 against 100 is 133 + 100 = 233.
  const struct {
    int attack, defence, damage;
  } cases[] = {{100, 100, 50}, {100, 300, 25}, {200, 100, 233 - 1}, {1, 1000, 1}, {0, 0, 1}};
  for (const auto& each : cases) {
    Ring ring({{.attack = each.attack}, {.slot = 6, .defence = each.defence}});
    EXPECT_EQ(ring.damage(0, 0), each.damage) << each.attack << " against " << each.defence;
    EXPECT_EQ(ring.att(6, NPC_ATT_HP), 1000 - each.damage);
    EXPECT_EQ(ring.draws(), kDrawsPerAttack);
  }
}

// Attack 103 against defence 103 is 51 before the factor. Skill 1 has rank 3 and skill 2 rank 5.
TEST(Damage, EachSkillHasItsFactor) {
  const std::pair<int, int> cases[] = {{1, 59},  // 103 x 103 / (103 + 96.82) + 6.18
                                       {3, 51},   {5, 68},   {7, 53},    {9, 65},   {11, 62},   {13, 79},   {15, 45},
                                       {21, 82},  {23, 102}, {25, 93},   {27, 73},  {33, 66},   {35, 63},   {37, 68},
                                       {39, 71},  {41, 79},  {43, 66},   {45, 51},  {61, 110},  {63, 75},   {69, 61},
                                       {71, 51},  {77, 59},  {79, 51},   {85, 58},  {87, 53},   {89, 65},   {91, 58},
                                       {121, 94}, {123, 84}, {125, 81},  {127, 63}, {131, 299}, {133, 63},  {135, 40},
                                       {137, 79}, {139, 79}, {141, 173}, {145, 84}, {147, 127}, {149, 109}, {151, 117}};
  for (const auto& [skill, damage] : cases) {
    // Levels count from 0, so 2 and 4 make the ranks 3 and 5. A new ring for each skill keeps one
    // skill's effects out of the next figure.
    Ring ring({{.attack = 103, .skill1Level = 2, .skill2Level = 4}, {.slot = 6, .health = 1001, .defence = 103}});
    EXPECT_EQ(ring.damage(0, skill), damage) << "skill " << skill;
  }
}

// Each product lies within a rounding error of a whole number, and the other precision falls on its other side.
TEST(Damage, FactorsKeepTheirPrecision) {
  const struct {
    int skill, level, damage;
  } cases[] = {{33, 10, 104}, {41, 0, 66}, {77, 8, 93}, {85, 0, 49}, {89, 16, 106}};
  for (const auto& each : cases) {
    Ring ring({{.skill1Level = each.level}, {.slot = 6}});
    EXPECT_EQ(ring.damage(0, each.skill), each.damage) << "skill " << each.skill;
  }
}

TEST(Damage, EachRollTakesItsOwnNumberOfTheList) {
  // Hit 950 less dodge 50 leaves 900, so 899 still hits. Crit 300 less resistance 100 leaves 200:
  // a roll of 200 is just outside, while 1199 counts as 199 and is just inside.
  Ring ring({{.attack = 300, .hit = 950, .crit = 300}, {.slot = 6, .health = 9999, .dodge = 50, .critResist = 100}});
  // 225 + 200. A crit chance above 0 is read twice, which puts the later rolls off by one.
  EXPECT_THAT(ring.draw({{kHitRoll, 899}, {kCritRoll + 1, 200}, {kSpreadRoll + 1, 7}}).cast(0, 0),
              ElementsAre(ActionEffect{6, NPC_ATT_HP, -(425 - 2 + 3), false, true}));
  // A crit makes 425 half as much again, 637.5, cut to 637.
  EXPECT_THAT(ring.draw({{kHitRoll, 0}, {kCritRoll + 1, 1199}, {kSpreadRoll + 1, 5}}).cast(0, 0),
              ElementsAre(ActionEffect{6, NPC_ATT_HP, -(637 - 3 + 5), true, true}));
  EXPECT_EQ(ring.draws(), kDrawsPerAttack + 1);
  EXPECT_THAT(ring.draw({}).cast(0, 0), ElementsAre(ActionEffect{6, NPC_ATT_HP, 0, false, false}));
  // That is 14, and 1 for the second crit read, less the 2 that a miss leaves out.
  EXPECT_EQ(ring.draws(), kDrawsPerAttack - 1) << "a miss reads no health and casts no book";
  // Both hits are added up, and the miss adds nothing.
  EXPECT_EQ(ring.field.mTally.mAttackAll, 426 + 639);
}

TEST(Damage, TalentsAnswerTheirAttackers) {
  // Rows with the same target role differ in one condition: role 3 takes 44 from fire but the full
  // 50 from water, and role 5 answers only an attacker of role 5.
  const struct {
    int targetRole, attackerRole, element, damage;
  } cases[] = {{3, 0, ELEM_FIRE, 44},  {3, 0, ELEM_WATER, 50}, {4, 0, ELEM_WATER, 39},
               {5, 5, ELEM_EARTH, -2}, {5, 0, ELEM_EARTH, 50}, {35, 0, ELEM_FIRE, -5}};
  for (const auto& each : cases) {
    Ring ring({{.role = each.attackerRole, .element = each.element},
               {.slot = 6, .role = each.targetRole, .talentLevel = 10}});
    EXPECT_EQ(ring.damage(0, 0), each.damage) << "role " << each.targetRole;
  }

  // 30% of 101 is 30.3, which leaves 19.7, cut to 19. A health of 100 would leave no fraction to
  // show the rounding.
  Ring lotus({{}, {.slot = 6, .role = 31, .health = 101, .talentLevel = 1}});
  lotus.att(6, NPC_ATT_HP) = 50;
  EXPECT_EQ(lotus.draw({{kWoodRoll + 2, 9}}).damage(0, 0), 19) << "50 - 30.3";

  Ring beads({{}, {.slot = 6, .role = 6, .talentLevel = 0}});
  // The talent's roll comes right after the attack's own draws. Half of the 50 damage is listed
  // against the attacker as a second effect, while its stored health stays at 1000.
  EXPECT_EQ(beads.draw({{kDrawsPerAttack, 17}}).cast(0, 0).at(1), (ActionEffect{0, NPC_ATT_HP, -25}));
  EXPECT_EQ(beads.att(0, NPC_ATT_HP), 1000);
}

TEST(Damage, SomeSkillsDoMoreThanDamage) {
  // All casts share this ring, so their order counts: the target must have been wounded before
  // skill 139 is tried.
  Ring ring({{.crit = 401}, {.slot = 6, .sp = 90}});
  ring.cast(0, 133);
  // A quarter of 90 is 22.5, cut to 22; the next skill halves that to 11.
  EXPECT_EQ(ring.att(6, NPC_ATT_SP), 22);
  ring.cast(0, 135);
  EXPECT_EQ(ring.att(6, NPC_ATT_SP), 11);
  EXPECT_TRUE(ring.cast(0, 137).at(0).crit);
  EXPECT_EQ(ring.damage(0, 139), 2 * 47) << "against the wounded";
  ring.att(0, NPC_ATT_SP_GAIN) = 22;
  ring.cast(0, 77);
  EXPECT_EQ(ring.att(0, NPC_ATT_SP_GAIN), 27);
  ring.cast(0, 77);
  // The first cast added 5, this one only 3, for the gain stops at 30.
  EXPECT_EQ(ring.att(0, NPC_ATT_SP_GAIN), 30);

  const int health = ring.att(6, NPC_ATT_HP);
  // This skill lowers attack and deals no damage, so the health noted above must not move.
  EXPECT_THAT(ring.cast(0, 143, 3), ElementsAre(ActionEffect{6, NPC_ATT_ATTACK, -20}));
  EXPECT_EQ(ring.att(6, NPC_ATT_ATTACK), 80);
  EXPECT_EQ(ring.att(6, NPC_ATT_HP), health);
}

TEST(Damage, BuffsAndBooksChangeABlow) {
  Ring weak({{.element = ELEM_FIRE, .attack = 80}, {.slot = 6, .defence = 80}});
  for (int kind : {BUFF_BINGDONG, BUFF_FIRE_WEAK, BUFF_TIANLEI}) Buffs::CalAddBuff(weak.field, 0, 6, kind, 1);
  // 80 against 80 is 40 before the buffs. BUFF_TIANLEI must add up the raised 160, not the 40.
  EXPECT_EQ(weak.damage(0, 0), 160);
  EXPECT_EQ(weak.field.unit(6).GetBuff(BUFF_TIANLEI)->mTotal, 160);

  // Seven copies fill every place that a pick can fall on, so any blow that casts a book casts the
  // seal.
  Ring ring({{.element = ELEM_WATER, .books = std::vector(7, int{BUFF_SKILL_SEAL})},
             {.slot = 6, .health = 50, .books = {BUFF_SHIDUN, BUFF_WUDI, BUFF_FUHUO}}});
  CNpc& target = ring.field.unit(6);
  EXPECT_FALSE(ring.draw({{kStoneRoll, 119}}).cast(0, 0).at(0).hit);
  EXPECT_EQ(ring.draws(), kDrawsPerAttack - 3) << "neither the wood shield nor health nor a book";
  EXPECT_FALSE(target.CheckBuff(BUFF_SKILL_SEAL));

  EXPECT_EQ(ring.draw({{kInvincibleRoll, 79}}).damage(0, 0), 0);
  // Invincibility takes away the damage but not the hit, so the book is still cast.
  EXPECT_TRUE(target.CheckBuff(BUFF_SKILL_SEAL));

  // Spent invincibility is not rolled for again, so the revival's roll takes the place of the health's.
  target.GetBuff(BUFF_WUDI)->mRounds = CBuff::kSpent;
  // The blow takes all 50 health, so the target lives on only through its revival.
  EXPECT_EQ(ring.draw({{kHealthRead, 99}}).damage(0, 0), 50);
  EXPECT_TRUE(target.GetLive());
}

// Team mates must agree on the book of every blow, whatever their own generators hold.
TEST(Damage, TheListPicksTheBookOfABlow) {
  Ring ring({{.books = {BUFF_SKILL_SEAL, BUFF_WEAK}}, {.slot = 6, .health = 9999}});
  std::vector<CBuff>& buffs = ring.field.unit(6).GetBuffList();
  for (int seed : {1, 2, 3}) {
    GameTools::SeedRand(seed);
    // Picks go round after seven places, so 8 means place 1, the second book. The 2 further down
    // lies past both.
    ring.draw({{kBookRoll, 8}}).cast(0, 0);
    EXPECT_THAT(buffs, ElementsAre(testing::Field(&CBuff::mKind, BUFF_WEAK))) << "seed " << seed;
    // Without this, a buff left by one seed could satisfy the check for the next.
    buffs.clear();
  }
  ring.draw({{kBookRoll, 2}}).cast(0, 0);
  EXPECT_THAT(buffs, testing::IsEmpty()) << "a pick past the books casts none";
}

TEST(Damage, LessonsNeitherMissNorCrit) {
  // Hit 0 would miss and crit 1000 would crit in a normal fight, so the plain 50 damage shows that
  // the lesson overrules both.
  Ring ring({{.slot = 1, .hit = 0, .crit = 1000, .books = {BUFF_MOGU, BUFF_WEAK}}, {.slot = 6}, {.slot = 7}});
  ring.lesson = kLessonSwipeUp;
  EXPECT_THAT(ring.cast(1, 0), ElementsAre(ActionEffect{6, NPC_ATT_HP, -50, false, true}));
  ring.lesson = kLessonSwipeDown;
  // Skill 3 strikes slots 6 and 7, and the books are dealt out in that order.
  ring.cast(1, 3);
  EXPECT_TRUE(ring.field.unit(6).CheckBuff(BUFF_MOGU));
  EXPECT_TRUE(ring.field.unit(7).CheckBuff(BUFF_WEAK));
}

TEST(Damage, SumsStopAtTheLimits) {
  Ring ring({{.dodge = 10}, {.slot = 6, .defence = -100}});
  // Attack 100 and defence -100 would make the divisor 0.
  EXPECT_GT(ring.damage(0, 141), 2'000'000'000) << "attack + defence is 0";
  // Each cast raises the dodge by a share of what it has become, so the growth compounds up to the
  // limit.
  for (int i = 0; i < 40; ++i) ring.cast(0, 17);
  EXPECT_EQ(ring.att(0, NPC_ATT_DODGE), sat::kMax);
}

// The caster has dodge 30, defence 100 and 500 of 1000 health; the level is 2.
TEST(Support, ChangesOneAttribute) {
  const struct {
    // For skills 53 and 55 the number shown is not the change: defence falls from 150 to 74 while
    // the effect says 73.
    int skill, target, attribute, shown, after, draws;
  } cases[] = {{17, 0, NPC_ATT_DODGE, 45, 75, 1},       {19, 0, NPC_ATT_DODGE, 36, 66, 1},
               {29, 0, NPC_ATT_HP, 40, 540, 0},         {31, 0, NPC_ATT_HP, 40, 540, 0},
               {53, 6, NPC_ATT_DEFENCE, -1, 0, 3},      {55, 6, NPC_ATT_DEFENCE, 73, 74, 3},
               {65, 0, NPC_ATT_DEFENCE, 12, 112, 0},    {67, 0, NPC_ATT_DEFENCE, 6, 106, 0},
               {75, 0, NPC_ATT_DEFENCE, 1000, 1100, 0}, {129, 0, NPC_ATT_DEFENCE, 12, 112, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.skill);
    Ring ring({{.dodge = 30}, {.slot = 6, .defence = 150}});
    // Half health leaves room for the heal, which a full unit could not show.
    ring.att(0, NPC_ATT_HP) = 500;
    EXPECT_THAT(ring.cast(0, each.skill, 2), ElementsAre(ActionEffect{each.target, each.attribute, each.shown}));
    EXPECT_EQ(ring.att(each.target, each.attribute), each.after);
    EXPECT_EQ(ring.draws(), each.draws);
  }

  Ring broken({{}, {.slot = 6}});
  Buffs::CalAddBuff(broken.field, 6, 0, BUFF_DEF_DOWN, 1);
  // The weakened defence brings the heal down from the 40 above to 32, and the tally must take the
  // lowered figure.
  EXPECT_EQ(broken.cast(0, 29, 2).at(0).change, 32);
  EXPECT_EQ(broken.field.mTally.mHpAdd, 32);
}

TEST(Targets, EachSkillPicksItsOwn) {
  const SlotList all{6, 7, 8, 9, 10, 11};
  // Slots 6 to 8 form the front row and 9 to 11 the one behind, so 10 stands behind 7.
  const struct {
    int skill;
    SlotList enemies, targets;
  } cases[] = {{0, all, {6}},
               {0, {10, 11}, {10}},
               {3, all, {6, 7}},
               {15, all, {6, 7, 8}},
               {27, {8, 9}, {8}},
               {7, {7, 9, 10}, {7, 10}},
               {7, {7, 9}, {7}},
               {11, {6, 9, 11}, {9, 11}},
               {11, all, {9, 11}},
               {11, {6, 8}, {6, 8}},
               {21, all, {6, 8}},
               {23, all, {11}},
               {79, {9, 10}, {9, 10}},
               {61, all, {9, 10, 11}},
               {43, all, {6, 7, 8}},
               {63, all, all},
               {55, {8, 9, 11}, {8, 9}},
               {31, all, {0, 2, 3}},
               {67, all, {0, 2, 3, 5}},
               {129, all, {0, 2}},
               {0, {}, {}},
               {2, all, {}},
               {117, all, {}},
               {82, all, {6}}};
  for (const auto& each : cases) {
    Wave fighters{{.slot = 0}, {.slot = 2}, {.slot = 3}, {.slot = 5}};
    // All six enemies are placed, those not listed with no health, so a skill has to pass over the
    // dead.
    for (int slot : all)
      fighters.push_back({.slot = slot, .health = std::ranges::count(each.enemies, slot) ? 1000 : 0});
    SlotList targets;
    // The first draw says which of the first two a third unit of the column replaces.
    for (const ActionEffect& effect : Ring(fighters).draw({{0, 1}}).cast(0, each.skill))
      targets.push_back(effect.target);
    EXPECT_EQ(targets, each.targets) << "skill " << each.skill;
  }
}

// Positions run below a side's slots when the server numbers its units from below 0.
TEST(Targets, TheUnitBehindIsFoundByItsPosition) {
  // Behind means a position 3 higher. Slot 6 at -6 looks for -3, which slot 10 holds in the first
  // case and slot 9, the first of two, in the second. In the last case slot 9 is in the back row
  // already, so 12 is not taken.
  const struct {
    std::map<int, int> positions;  // of the live enemies, by slot
    SlotList targets;
  } cases[] = {{{{6, -6}, {9, 3}, {10, -3}}, {6, 10}},
               {{{6, -6}, {9, -3}, {10, -3}}, {6, 9}},
               {{{7, 7}, {9, 10}, {10, 9}}, {7, 9}},
               {{{9, 9}, {10, 12}}, {9}}};
  for (const auto& each : cases) {
    Wave fighters{{.slot = 0}};
    for (const auto& [slot, position] : each.positions) fighters.push_back({.slot = slot});
    Ring ring(fighters);
    for (const auto& [slot, position] : each.positions) ring.att(slot, NPC_ATT_POS) = position;
    SlotList targets;
    for (const ActionEffect& effect : ring.cast(0, 7)) targets.push_back(effect.target);
    EXPECT_EQ(targets, each.targets) << "behind slot " << each.targets.front();
  }
}

}  // namespace
}  // namespace velk
