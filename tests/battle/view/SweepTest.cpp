// Random fights through the real playback. VELK_SWEEP_FIGHTS says how many, and VELK_SWEEP_FIRST the first one's seed.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "battle/rules/Skills.h"
#include "battle/view/FightScreen.h"
#include "battle/view/VantoGUIFight.h"
#include "platform/base/Log.h"
#include "support/fighters/Fighters.h"
#include "support/main/Environment.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

using Pose = UnitView::Pose;

// No round takes nearly as long.
constexpr int kStuckFrames = 60 * kFramesPerSecond;

// One seed settles the whole fight: the dice choose the units, the random list and the player's
// commands, and the same seed goes to the game's own generator. Two objects with equal seeds must
// therefore play alike, which holds only while the calls to below() keep their order and number.
class RandomFight {
 public:
  RandomFight(Stage& stage, CUserData& user, int seed) : mStage(stage), mDice(seed) {
    GameTools::SeedRand(seed);
    user.SetAutoFight(false);
    mFight = stage.add(VantoGUIFight::create(user));
    // A braced list is evaluated from left to right, so the dice are drawn for the description
    // first, then for the list, then for ForceAuto.
    mFight->RecvTeamFb(makeObject({{"DATA_FIGHT", description()}, {"Rand", randomList()}, {"ForceAuto", below(2)}}));
    if (below(2)) screen().stage.mSpeedFactor = FightStage::kDoubleSpeedFactor;
  }
  ~RandomFight() {
    mFight.remove();
    mStage.step();
  }

  // The report, and how long the fight took.
  std::string play() {
    int frames = 0;
    for (int stuck = 0; !testing::Test::HasFailure(); ++frames, ++stuck) {
      const int round = mFight->tally().mRound;
      // The end-of-round check has to come before DoLogic, which may start the next round and
      // reset the labels. Comparing the round from before and after that call tells when a new one
      // began.
      if (mFight->GetStat() == FIGHT_STAT_SWITCH && screen().battle.subStat() == FIGHT_SUB_NEW_ROUND) checkBlowsAddUp();
      if (mFight->DoLogic() == FIGHT_STAT_OVER) break;
      if (mFight->tally().mRound > round) {
        stuck = 0;
        mLongestWave = std::max(mLongestWave, mFight->tally().mRound);
        checkRoundStart();
      }
      // A failure here also ends the loop, whose condition looks at HasFailure; otherwise a stuck
      // fight would run for ever.
      EXPECT_LT(stuck, kStuckFrames) << "state " << mFight->GetStat() << "/" << screen().battle.subStat();
      if (!screen().user.GetAutoFight() && below(8) == 0) giveCommand();
      mStage.step();
      checkDeaths();
    }
    // The frame count is part of the text, so a replay must match in length as well as in its
    // report.
    return fmt::format("{} after {} frames", mFight->makeReport()->dump(), frames);
  }

  int result() const { return mFight->GetResult(); }
  int stalledWaves() { return screen().battle.stalledWaves(); }
  int longestWave() const { return mLongestWave; }

 private:
  int below(int limit) { return static_cast<int>(mDice() % limit); }
  FightScreen& screen() { return *mFight->screen(); }

  Fighter fighter(int slot) {
    const int role = kPlayableRoles[below(kPlayableRoles.size())];
    return randomFighter(mDice, slot, role);
  }

  std::vector<Wave> waves(Side side, int count) {
    std::vector<Wave> waves(count);
    for (Wave& wave : waves) {
      // One to eight units, each on a slot drawn afresh, so a wave can name the same slot twice.
      for (int units = 1 + below(8); units > 0; --units) wave.push_back(fighter(slotsOf(side)[below(kSideSize)]));
    }
    return waves;
  }

  NetObjectPtr description() {
    // The heroes are drawn in a statement of their own because C++ leaves the order of function
    // arguments open, and the dice must not depend on it.
    const std::vector<Wave> heroes = waves(Side::Heroes, 1 + below(2));
    const NetObjectPtr fight = fightOf(heroes, waves(Side::Enemies, 1 + below(3)));
    fight->put("LeaderPos", below(kSideSize)).put("Fabao", "24000,2,24001,1");
    fight->put("fd", makeObject({{"fdi", "0;10000;5;7;21000;1"}, {"fdh", "1;20001;1"}}));
    return fight;
  }

  // Half the fights have none.
  IntArray randomList() {
    IntArray list(below(2) ? 1 + below(200) : 0);
    for (int& number : list) number = below(100'000);
    return list;
  }

  // Called on about one frame in eight outside auto fight. A command goes out only if the card
  // takes the touch, the slot is filled and the unit can obey; one time in ten an item is tried
  // first, and then a command follows only if the item was not used.
  void giveCommand() {
    const int slot = below(kSideSize);
    const auto command = static_cast<Command>(below(3));
    if (!screen().cards.card(slot).touch() || !screen().field().has(slot)) return;
    if (below(10) == 0 && screen().battle.useItem(below(2), slot)) return;
    if (Turns::canObey(screen().field(), slot, command)) screen().battle.command(slot, command);
  }

  // Until the next round, the health shown may stray where a talent scales it or turns blows into heals, and where a
  // revival comes between a blow and its showing.
  bool mayStray(int slot) {
    return Skills::isOneOf(screen().field().talent(slot).value_or(0), {34, 22, 126, 142}) ||
           std::ranges::count(screen().field().unit(slot).mAtt, bookOf(BUFF_FUHUO)) > 0;
  }

  // A round's start sets the labels afresh, so this looks just before.
  void checkBlowsAddUp() {
    for (int slot : kAllSlots) {
      if (!screen().field().has(slot) || mayStray(slot)) continue;
      EXPECT_EQ(screen().bars.shown(slot), screen().field().peek(slot, NPC_ATT_HP)) << "slot " << slot;
    }
  }

  // Units that may stray are not excused here, since the new round has just set their labels
  // afresh.
  void checkRoundStart() {
    for (int slot : kAllSlots) {
      if (!screen().field().has(slot)) continue;
      const UnitView& unit = screen().units[slot];
      EXPECT_EQ(screen().bars.shown(slot), screen().field().peek(slot, NPC_ATT_HP)) << "slot " << slot;
      EXPECT_EQ(unit.pose(), screen().field().isLive(slot) ? Pose::Standing : Pose::Down) << "slot " << slot;
      EXPECT_EQ(unit.position(), screen().stage.GetNpcPos(slot)) << "slot " << slot;
      EXPECT_EQ(unit.facesLeft(), !isHero(slot)) << "slot " << slot;
    }
  }

  void checkDeaths() {
    for (int slot : kAllSlots) {
      const bool dying = screen().units.has(slot) && screen().units[slot].pose() == Pose::Dying;
      // Only the frame in which a death begins is checked, so health regained later by a revival
      // is no failure.
      if (dying && !mDying[slot]) {
        EXPECT_FALSE(screen().field().hasHealth(slot)) << "slot " << slot << " plays its death";
      }
      mDying[slot] = dying;
    }
  }

  Stage& mStage;
  std::mt19937 mDice;
  Handle<VantoGUIFight> mFight;
  std::array<bool, kSlotCount> mDying{};
  int mLongestWave = 0;  // in rounds
};

class Sweep : public testing::Test {
 protected:
  Sweep() {
    user.ReadStr();
    user.ReadItem();
    user.ReadBuff();
  }

  Stage stage;
  CUserData user;
};

TEST_F(Sweep, EveryFightEndsShowsTrueHealthAndRepeats) {
  const int first = settingOr("VELK_SWEEP_FIRST", 1);
  const int count = settingOr("VELK_SWEEP_FIGHTS", 40);
  int wins = 0, stalled = 0, longest = 0;
  for (int seed = first; seed < first + count && !HasFailure(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const std::string once = RandomFight(stage, user, seed).play();
    if (HasFailure()) return;
    // The first run was a temporary and has already been removed here. This one has a name because
    // its counts are read after play().
    RandomFight again(stage, user, seed);
    EXPECT_EQ(again.play(), once);
    wins += again.result() == FIGHT_RESULT_WIN;
    stalled += again.stalledWaves() > 0;
    longest = std::max(longest, again.longestWave());
  }
  fmt::print("{} fights, {} won, {} with a wave lost for want of progress; the longest wave lasted {} rounds\n", count,
             wins, stalled, longest);
}

// The server may pair any body with any id, and may name a body that the pack does not have.
TEST_F(Sweep, EverySkillIdEndsItsActionOnAnyBody) {
  constexpr int kUnknownRole = 99;
  user.SetAutoFight(true);
  for (int role : {9, kUnknownRole}) {
    for (int skill = -1; skill <= Skills::kLastId + 1; ++skill) {
      Handle<VantoGUIFight> fight = stage.add(VantoGUIFight::create(user));
      // Slot 6 can fall to the first blow, while slot 7 has health enough to keep the wave going
      // into round 2.
      fight->Init(fightOf({{.role = role}, {.slot = 6, .role = role, .health = 1}, {.slot = 7, .health = 9000}}),
                  false);
      fight->screen()->field().unit(0).mTemplate.mAtt[TMPL_ATT_NORMAL_SKILL] = skill;
      // The comma calls DoLogic on each poll and drops its result; reaching round 2 shows that the
      // actions of round 1 came to an end.
      EXPECT_TRUE(stage.waitUntil([&] { return fight->DoLogic(), fight->tally().mRound == 2; }))
          << role << ", " << skill;
      fight.remove();
    }
  }
  // Ids that no unit of the game has are played all the same, and only their banners lack pictures.
  EXPECT_THAT(Log::takeFaults(),
              testing::Each(testing::AnyOf(testing::HasSubstr("99"), testing::StartsWith("Missing image: img/s"))));
}

}  // namespace
}  // namespace velk
