// Every member of a team plays the team's fight on its own client, from the server's list of random numbers. What one
// member does to the screen must not change how the fight goes. VELK_TEAM_FIGHTS says how many fights are tried, and
// VELK_TEAM_FIRST the first one's seed.
#include <gmock/gmock.h>

#include <optional>
#include <random>
#include <span>
#include <utility>

#include "battle/view/FightScreen.h"
#include "battle/view/VantoGUIFight.h"
#include "support/fighters/Fighters.h"
#include "support/main/Environment.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

// A wave that loses health slowly enough still counts as making progress, and may run for a thousand rounds.
constexpr int kLongestFight = 4 * 60 * 60 * kFramesPerSecond;

// How one member watches the fight.
struct Member {
  int localSeed;
  bool doubled = false;     // presses the speed button as soon as it can
  int speedPressEvery = 0;  // and then every so many frames
  int touchEvery = 0;       // frames between touches on a hero card or on the replay button
  bool slowDevice = false;  // runs four steps at a time, with the touches in between
};

constexpr Member kMembers[] = {
    {.localSeed = 1},
    {.localSeed = 2, .doubled = true, .touchEvery = 7},
    {.localSeed = 3, .speedPressEvery = 97, .touchEvery = 13, .slowDevice = true},
    {.localSeed = 4, .doubled = true, .speedPressEvery = 41},
};

// A team fight as the server sends it: the members' parties one after the other, all kinds of heroes, books on.
class TeamDungeon {
 public:
  explicit TeamDungeon(int seed) : mDice(seed), mNextRole(seed) {}

  NetObjectPtr reply() {
    const NetObjectPtr fight = fightOf(waves(Side::Heroes, 1 + below(3)), waves(Side::Enemies, 1 + below(3)));
    fight->put("LeaderPos", below(kSideSize));
    IntArray numbers(997);
    for (int& number : numbers) number = below(1'000'000);
    return makeObject({{"p", 0}, {"DATA_FIGHT", fight}, {"Rand", numbers}, {"ForceAuto", 1}});
  }

 private:
  int below(int limit) { return static_cast<int>(mDice() % limit); }

  Fighter fighter(int slot) { return randomFighter(mDice, slot, kPlayableRoles[mNextRole++ % kPlayableRoles.size()]); }

  std::vector<Wave> waves(Side side, int count) {
    std::vector<Wave> waves(count);
    for (Wave& wave : waves) {
      for (int units = 2 + below(5); units > 0; --units) wave.push_back(fighter(slotsOf(side)[below(kSideSize)]));
    }
    return waves;
  }

  std::mt19937 mDice;
  std::size_t mNextRole;
};

class TeamFight : public testing::Test {
 protected:
  TeamFight() {
    user.ReadStr();
    user.ReadItem();
    user.ReadBuff();
  }

  // The report and the result, as the member's client has them at the end.
  std::string play(const NetObjectPtr& reply, const Member& member) {
    GameTools::SeedRand(member.localSeed);
    Handle<VantoGUIFight> fight = stage.add(VantoGUIFight::create(user));
    fight->RecvTeamFb(reply);
    fight->timers().every("owner", 0, [&fight] { fight->DoLogic(); });
    FightScreen& screen = *fight->screen();
    std::mt19937 finger(member.localSeed);
    for (int frame = 1; frame < kLongestFight && fight->GetStat() != FIGHT_STAT_OVER; ++frame) {
      const bool normalSpeed = screen.stage.mSpeedFactor == FightStage::kNormalFactor;
      if (mFinger) {
        stage.touchUp(*std::exchange(mFinger, std::nullopt));
      } else if ((member.doubled && normalSpeed) || (member.speedPressEvery && frame % member.speedPressEvery == 0)) {
        touch(screen.stage.layout()["btnSpeed"]);
      } else if (member.touchEvery && frame % member.touchEvery == 0) {
        const int place = static_cast<int>(finger() % (kSideSize + 1));
        touch(place < kSideSize ? screen.cards.card(place) : screen.stage.layout()["btnReplay"]);
      }
      if (member.slowDevice) {
        Director::get().advance(frame % 4 == 0 ? 4.0 / kFramesPerSecond : 0);
      } else {
        stage.step();
      }
    }
    EXPECT_EQ(fight->GetStat(), FIGHT_STAT_OVER) << "member " << member.localSeed << " saw no end";
    std::string outcome = fmt::format("{} {}", fight->GetResult(), fight->makeReport()->dump());
    fight.remove();
    stage.step();
    return outcome;
  }

  // The finger is lifted in the next frame, whatever it lands on.
  void touch(const Ui& widget) {
    mFinger = widget.worldBounds().center();
    stage.touchDown(*mFinger);
  }

  Stage stage;
  CUserData user;
  std::optional<Vec2> mFinger;
};

TEST_F(TeamFight, EveryMemberSeesTheSameFight) {
  const int first = settingOr("VELK_TEAM_FIRST", 1);
  const int count = settingOr("VELK_TEAM_FIGHTS", 40);
  int differed = 0, winners = 0;
  for (int seed = first; seed < first + count; ++seed) {
    SCOPED_TRACE(fmt::format("fight {}", seed));
    const NetObjectPtr reply = TeamDungeon(seed).reply();
    const std::string leader = play(reply, kMembers[0]);
    bool same = true;
    for (const Member& member : std::span(kMembers).subspan(1)) {
      const std::string outcome = play(reply, member);
      EXPECT_EQ(outcome, leader) << "member " << member.localSeed;
      same = same && outcome == leader;
      winners += outcome.front() != leader.front();
    }
    differed += !same;
  }
  fmt::print("{} team fights, {} played differently, {} times with another winner\n", count, differed, winners);
}

}  // namespace
}  // namespace velk
