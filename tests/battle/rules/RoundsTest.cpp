/*
 * Plays fights without a screen and checks what the rules make of them, round by round and wave by
 * wave. A Ring is built from a few fighters, runs to the start of a given round, and is then
 * compared by recorded skills, health or random draws. Where one step matters, a test calls
 * DoLogic itself and reports the end of an action or a side by hand, which the Ring's own loop
 * would otherwise do. When a buff is added between steps decides which turn or tick it meets.
 */
#include <gmock/gmock.h>

#include "Ring.h"
#include "battle/rules/Buffs.h"

namespace velk {
namespace {

using testing::ElementsAre;

constexpr int kSturdy = 100'000;

// A hero's skill waits for 100 points: at 40 a round it has 40, 80 and 120, so the third action is
// 35 and the count starts over. Enemies go by the round: slot 7 uses a skill in rounds 3 and 6,
// first 37 and then 39, and slot 9 in rounds 4 and 8. The run stops as round 9 begins, which
// leaves eight actions a unit.
TEST(Rounds, HeroesCastAtFullPointsAndEnemiesByTheRound) {
  Ring ring({{.slot = 0, .role = 8, .star = 3, .health = kSturdy, .spGain = 40},
             {.slot = 7, .role = 9, .star = 3, .health = kSturdy},
             {.slot = 9, .role = 10, .health = kSturdy}});
  ring.playUntilRound(9);
  EXPECT_THAT(ring.played[0], ElementsAre(32, 32, 35, 32, 32, 35, 32, 32));
  EXPECT_THAT(ring.played[7], ElementsAre(36, 36, 37, 36, 36, 39, 36, 36));
  EXPECT_THAT(ring.played[9], ElementsAre(40, 40, 40, 41, 40, 40, 40, 41));
}

TEST(Rounds, EveryStepMakesItsDraws) {
  Ring ring(fightOf({{{.attack = 5000}, {.slot = 1, .sp = 80}}}, {{{.slot = 6}}, {{.slot = 7}, {.slot = 8}}}));
  EXPECT_EQ(ring.draws(), 10 + 10 + 8);
  ring.draw({}).playUntilRound(1);
  EXPECT_EQ(ring.draws(), 3 + 5 + 4) << "three labels, and special points that stay below 100 and that reach it";

  // A new list puts the count back to zero, so each sum covers one step. DoLogic is called
  // directly from here, since playUntilRound would also end the action and the pause and so run
  // several steps together.
  ring.draw({}).battle.DoLogic();
  EXPECT_EQ(ring.draws(), 2 + 15) << "the turn, and an attack that kills; the second hero has no target";
  ring.draw({}).battle.callActionEnd(0);
  ring.battle.DoLogic();
  EXPECT_EQ(ring.draws(), 1 + 2) << "the fallen side, and the heroes' health";

  ring.draw({}).battle.callSideEnd(FIGHT_SUB_TO_WAVES);
  ring.battle.DoLogic();
  EXPECT_EQ(ring.battle.DoLogic(), FIGHT_STAT_MOVE_IN);
  EXPECT_EQ(ring.draws(), 2 * 6 + 2 * 7) << "two new units, and two cards";
}

// The buff comes before the first round, and the fight runs for three.
TEST(Rounds, BuffsCostTurns) {
  // An enemy's skill is due in round 3 whether or not it has acted before: after one lost turn it
  // plays 0 and then 1. A seal costs nothing on a turn that would be a plain attack, so the sealed
  // units here still act three times.
  const struct {
    int kind, slot;
    std::vector<int> skills;
  } cases[] = {{BUFF_SKIP_TURN, 6, {0, 1}},     {BUFF_SKIP_ACTION, 0, {0, 0}}, {BUFF_SKILL_SEAL, 6, {0, 0, 1}},
               {BUFF_SKILL_SEAL, 0, {0, 0, 0}}, {BUFF_BINGDONG, 6, {0, 1}},    {BUFF_BINGDONG, 0, {0}}};
  for (const auto& each : cases) {
    Ring ring({{}, {.slot = 6}});
    Buffs::CalAddBuff(ring.field, kNoSlot, each.slot, each.kind, 1);
    ring.playUntilRound(4);
    EXPECT_EQ(ring.played[each.slot], each.skills) << "kind " << each.kind << " on slot " << each.slot;
    EXPECT_FALSE(ring.field.unit(each.slot).CheckBuff(each.kind));
  }

  // A skill that meets the seal is a lost turn and does not become an attack. The command spends
  // the hero's 100 points without an action, so three rounds leave two entries.
  Ring sealed({{.sp = 100}, {.slot = 6}});
  sealed.playUntilRound(1);
  Buffs::CalAddBuff(sealed.field, 6, 0, BUFF_SKILL_SEAL, 1);
  sealed.battle.command(0, Command::Skill1);
  EXPECT_EQ(sealed.att(0, NPC_ATT_SP), 0);
  EXPECT_TRUE(sealed.field.unit(0).CheckBuff(BUFF_SKILL_SEAL));
  sealed.playUntilRound(3);
  // Round 3 has just begun and is the enemy's skill round, so a seal added here meets the skill.
  Buffs::CalAddBuff(sealed.field, 0, 6, BUFF_SKILL_SEAL, 1);
  sealed.playUntilRound(4);
  EXPECT_THAT(sealed.played[0], ElementsAre(0, 0));
  EXPECT_THAT(sealed.played[6], ElementsAre(0, 0)) << "the seal fell on its skill turn";
}

// The enemy has 900 of 1000 health. Listed is its health after each of five rounds.
TEST(Rounds, BuffsTickAtTheEnd) {
  // BUFF_MOGU takes a tenth of the full 1000, four times; BUFF_DRAIN takes 40, three times. For
  // role 5 the dose of 100 heals instead, and 4.5 per cent of it counts as 4. Without the drain's
  // share, the thunder row loses 40, 80 and then 120 a round. BUFF_WUDI added last is gone before
  // the fourth dose, which takes 100; added first, it still stands then and stops that one too.
  const struct {
    std::vector<int> kinds;
    int role;
    std::vector<int> health;
  } cases[] = {{{BUFF_MOGU}, 0, {800, 700, 600, 500, 500}},
               {{BUFF_MOGU}, 5, {904, 908, 912, 916, 916}},  // half a per cent of the dose for each of nine levels
               {{BUFF_DRAIN}, 0, {860, 820, 780, 780, 780}},
               {{BUFF_TIANLEI, BUFF_DRAIN}, 0, {820, 700, 540, 420, 300}},  // thunder stays until its effect has struck
               {{BUFF_WUDI, BUFF_MOGU}, 0, {900, 900, 900, 900, 900}},
               {{BUFF_MOGU, BUFF_WUDI}, 0, {900, 900, 900, 800, 800}},  // the later buff ticks first
               {{BUFF_LEIPI}, 0, {900, 900, 900, 900, 900}}};           // it has no effect to strike with
  for (const auto& each : cases) {
    Ring ring({{}, {.slot = 6, .role = each.role, .talentLevel = 8}});
    ring.att(6, NPC_ATT_HP) = 900;
    for (int kind : each.kinds) Buffs::CalAddBuff(ring.field, 0, 6, kind, 1);
    std::vector<int> health;
    for (int round = 0; round < 5; ++round) {
      Buffs::CalClearBuff(ring.field);
      health.push_back(ring.att(6, NPC_ATT_HP));
    }
    EXPECT_EQ(health, each.health) << "kind " << each.kinds.front();
  }
}

// Each screen shows the blows at a pace of its own, so the other side acts and buffs tick only once all are shown.
TEST(Rounds, SidesAndTicksWaitForTheBlowsToBeShown) {
  Ring ring({{}, {.slot = 6, .health = kSturdy}});
  Buffs::CalAddBuff(ring.field, 0, 6, BUFF_MOGU, 1);
  ring.playUntilRound(1);
  ring.battle.DoLogic();
  ring.showing = true;
  ring.battle.callActionEnd(0);
  ring.battle.DoLogic();
  EXPECT_EQ(ring.battle.subStat(), FIGHT_SUB_TO_ENEMIES);
  ring.showing = false;
  ring.battle.DoLogic();
  EXPECT_EQ(ring.battle.subStat(), FIGHT_SUB_WAIT);

  ring.battle.callSideEnd(FIGHT_SUB_ENEMIES);
  ring.battle.DoLogic();
  ring.battle.DoLogic();
  // Read after the hero's blow, so the difference below is the tick alone.
  const int health = ring.att(6, NPC_ATT_HP);
  ring.showing = true;
  ring.battle.callActionEnd(6);
  ring.battle.DoLogic();
  EXPECT_EQ(ring.att(6, NPC_ATT_HP), health);
  ring.showing = false;
  ring.battle.DoLogic();
  EXPECT_EQ(ring.att(6, NPC_ATT_HP), health - kSturdy / 10);
  EXPECT_THAT(ring.played[6], ElementsAre(0));
}

// The change comes from the unit that cast the buff, whichever blow happens to be shown first.
TEST(Rounds, ABlowAnnouncesOneBuffWithItsChange) {
  Ring ring({{}, {.slot = 1, .attack = 300}, {.slot = 6, .defence = 50}});
  for (int kind : {BUFF_DRAIN, BUFF_LUOSHI, BUFF_LEIPI}) Buffs::CalAddBuff(ring.field, 0, 6, kind, 1);
  std::vector<std::pair<int, int>> announced;
  while (const auto buff = Buffs::announce(ring.field, 1, 6)) announced.emplace_back(buff->kind, buff->change);
  EXPECT_EQ(announced, (decltype(announced){{BUFF_LEIPI, -200}, {BUFF_LUOSHI, -212}, {BUFF_DRAIN, -40}}));

  ring.effectChanges[BUFF_LEIPI] = -200;
  Buffs::CalClearBuff(ring.field);
  // 1000 less 200 for the lightning and 40 for the drain. BUFF_LUOSHI has no entry in
  // effectChanges, so its 212 is not taken.
  EXPECT_EQ(ring.att(6, NPC_ATT_HP), 760);
  EXPECT_TRUE(Buffs::isAnimating(ring.field, 6));
  EXPECT_TRUE(Buffs::RemoveBuff(ring.field, 6, BUFF_LEIPI, false)) << "lightning strikes once";
}

TEST(Rounds, AUnitBeingRevivedLosesItsTurn) {
  for (int slot : {1, 7}) {
    Ring ring({{.slot = 0}, {.slot = 1}, {.slot = 6}, {.slot = 7}});
    ring.playUntilRound(1);
    ring.att(slot, NPC_ATT_HP) = 0;
    Buffs::CalAddBuff(ring.field, kNoSlot, slot, BUFF_FUHUO, -1);
    ring.playUntilRound(2);
    EXPECT_EQ(ring.field.mTally.mRound, 2);
    EXPECT_FALSE(ring.played.contains(slot));
  }
}

TEST(Waves, EveryDescriptionComesToAResult) {
  const Wave strong{{.attack = 5000}}, weak{{.health = 1}}, foe{{.slot = 6}};
  const auto edited = [&](const char* removed, int enemyWaves) {
    const NetObjectPtr fight = fightOf({strong}, {foe, foe, foe});
    fight->put("ETMax", enemyWaves).remove(removed);
    return fight;
  };
  // A strong hero needs one action a wave, so the count tells how many waves were fought. A
  // missing wave in the middle is passed over, while a missing first wave on either side loses the
  // fight without an action. The weak party gets in one blow before it falls, so with the second
  // party there are two.
  const struct {
    const char* what;
    NetObjectPtr fight;
    int result, heroActions;
  } cases[] = {{"three waves", edited("", 3), FIGHT_RESULT_WIN, 3},
               {"a gap", edited("TeamB1", 3), FIGHT_RESULT_WIN, 2},
               {"a wild count", edited("", 2'000'000'000), FIGHT_RESULT_WIN, 3},
               {"no first enemies", edited("TeamB0", 3), FIGHT_RESULT_LOSE, 0},
               {"no first heroes", edited("TeamA0", 3), FIGHT_RESULT_LOSE, 0},
               {"nothing at all", nullptr, FIGHT_RESULT_LOSE, 0},
               {"a second party", fightOf({weak, strong}, {foe}), FIGHT_RESULT_WIN, 2},
               {"a defeat", fightOf({weak}, {foe}), FIGHT_RESULT_LOSE, 1},
               {"a stalemate", fightOf({{.role = 4, .hit = 0}, {.slot = 6, .role = 4, .hit = 0}}), FIGHT_RESULT_LOSE,
                Battle::kStallRounds}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Ring ring(each.fight);
    EXPECT_TRUE(ring.playOut());
    EXPECT_EQ(ring.battle.GetResult(), each.result);
    EXPECT_EQ(std::ssize(ring.played[0]), each.heroActions);
  }
}

// Neither side can hurt the other: both miss every blow, and their skills only raise their dodge.
TEST(Waves, AWaveWithoutProgressIsLostAndTheNextPartyComesIn) {
  const Fighter idle{.role = 4, .hit = 0}, strong{.attack = 5000, .sp = 100};
  const Wave enemies{{.slot = 6, .role = 4, .hit = 0}};
  // A party without progress is lost after kStallRounds rounds, and the next party gets as many
  // again. The remaining health is that of the last party alone: 300, not 1300.
  const struct {
    const char* what;
    std::vector<Wave> heroes;
    int result, heroActions, remaining;
  } cases[] = {{"alone", {{idle}}, FIGHT_RESULT_LOSE, Battle::kStallRounds, 1000},
               {"with a second party", {{idle}, {strong}}, FIGHT_RESULT_WIN, Battle::kStallRounds + 1, 1000},
               {"with a second party as idle",
                {{idle}, {{.role = 4, .health = 300, .hit = 0}}},
                FIGHT_RESULT_LOSE,
                2 * Battle::kStallRounds,
                300}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Ring ring(fightOf(each.heroes, {enemies}));
    EXPECT_TRUE(ring.playOut());
    EXPECT_EQ(ring.battle.GetResult(), each.result);
    EXPECT_EQ(std::ssize(ring.played[0]), each.heroActions);
    EXPECT_EQ(ring.field.mTally.mHpRemain, each.remaining);
  }

  // A blow of 1 a round on each side: long, but never without progress.
  Ring slow(fightOf(
      {{.health = 300, .attack = 1, .defence = 1000}, {.slot = 6, .health = 300, .attack = 1, .defence = 1000}}));
  // The enemy falls to the 300th blow. The hero strikes first in each round, so by then it has
  // taken 299 and still has 1 left.
  EXPECT_TRUE(slow.playOut(100'000));
  EXPECT_EQ(slow.battle.GetResult(), FIGHT_RESULT_WIN);
  EXPECT_EQ(slow.field.mTally.mRound, 300);
  EXPECT_EQ(slow.battle.stalledWaves(), 0);
}

TEST(Waves, WithoutHeroWavesThePartyFights) {
  // The empty entry still counts as a place, so the entry with position -1 is the fourth and
  // stands at 3. The keys hold 100 plus the position as it was sent: 108 for 8, 99 for -1 and 105
  // for the friend's 5.
  const NetObjectPtr party = makeObject(
      {{"TeamArr",
        makeArray({entryOf({.slot = 2}), makeObject(), entryOf({.slot = 8, .health = 7}), entryOf({.slot = -1})})},
       {"FriendObj", entryOf({.slot = 5, .sp = 30})}});
  Ring ring(fightOf({}, {{{.slot = 6}}}), party);
  EXPECT_EQ(ring.battle.GetNpcObj()->dump(),
            makeObject({{"nhp108", 7}, {"nsp108", 0}, {"nhp99", 1000}, {"nsp99", 0}, {"nhp105", 1000}, {"nsp105", 30}})
                ->dump());
  EXPECT_TRUE(ring.field.has(3)) << "a negative position stands at its place in the list";
}

}  // namespace
}  // namespace velk
