/*
 * Plays the tutorial in good and bad ways and checks that its pointing hand always leads on to the
 * end. Some tests hand playTutorial a callback that runs at each cue; the others loop themselves,
 * awaiting a cue and then obeying it or doing something else, for at most kMostTurns turns. The
 * account on the local server is the lever: tests edit it to lose fights, empty the bag or resume
 * from a save.
 */
#include <random>

#include "Seeds.h"
#include "localserver/features/board/Run.h"
#include "platform/base/Clock.h"
#include "support/campaign/Chores.h"
#include "support/campaign/Pupil.h"
#include "support/fighting/Fighting.h"

namespace velk {
namespace {

using server::Account;

constexpr int kMostTurns = 500;

// The fingertip is the hand's origin, and the rest of it lies to one side.
bool showsEnoughOfItsHand(const Ui& widget) {
  constexpr float kFingerAndKnuckles = 70;
  const Ui hand = widget.child(TAG_HAND);
  // The sign of the scale tells which way the hand is turned. At x = 40 an unmirrored hand has its
  // knuckles at -30, off the screen, and a mirrored one at 110.
  const Vec2 knuckles = hand.worldPosition() + Vec2(hand.scale().x < 0 ? kFingerAndKnuckles : -kFingerAndKnuckles, 0);
  return Rect({}, kDesignSize).contains(knuckles);
}

void expectNoOtherHand(const Cue& cue) {
  // No hand at all passes; only one on a widget other than the cue's is an error.
  for (const Ui& widget : pointedAt()) {
    EXPECT_EQ(widget.name(), cue.name) << "a hand has stayed behind";
    EXPECT_TRUE(showsEnoughOfItsHand(widget)) << cue.name;
  }
}

// Puts every place of the party down to one percent, so that the next fight is as good as lost.
void doomTheNextFight(Player& player) {
  player.server().edit(Player::kLogin, [](Account& me) {
    for (int place = 0; place < server::kPartySize; ++place)
      me.state<server::Run>().conditions[place].percents = {1, 1, 1};
  });
}

TEST(Tutorial, OneHandAtATimeLeadsFromLaunchToTheEnd) {
  auto player = Player::launch();
  std::vector<int> hubSteps;
  playTutorial(player, [&](const Cue& cue) {
    const int step = player.user().GetTeachStep();
    // Several cues can share a step, so a step is noted only when it changes. The list below then
    // shows both the order and any gap.
    if (step >= TEACH_STEP_NAMED && (hubSteps.empty() || hubSteps.back() != step)) hubSteps.push_back(step);
    expectNoOtherHand(cue);
  });
  EXPECT_THAT(hubSteps, testing::ElementsAre(21, 22, 23, 24, 25, 26));

  closePanel(player, "btnQuJingClose");
  player.screenshot("tutorial-done");
  EXPECT_TRUE(pointedAt().empty());
  EXPECT_EQ(player.user().hero()->GetNpcCount(), 3) << "the summoned hero joins the first two, and replaces neither";
  for (const char* button : {"btnFuben", "btnXiuxian", "btnTeam", "btnBag", "btnChou", "btnXiangyao", "btnMission",
                             "btnQiandao", "btnMail", "btnLong", "btnAddHp"}) {
    EXPECT_TRUE(player.canTap(button)) << button;
  }
}

// Only the save outlasts a quit, and only a request changes it: so this is every moment at which one can quit.
struct Moment {
  std::string lastCommand;
  std::int64_t time;
  NetObjectPtr save;
};

std::vector<Moment> momentsOfTheTutorial() {
  std::vector<Moment> moments;
  auto player = Player::newAccount();
  // The reply is left as it is; the hook serves to take a snapshot of the clock and the save each
  // time one comes.
  player.wire().editEveryReply([&](const std::string& command, NetObject&) {
    player.server().edit(Player::kLogin, [&](Account& me) {
      moments.push_back({command, Clock::nowMs(), server::writeFields(me)});
    });
  });
  playTutorial(player);
  return moments;
}

Player launchAt(const Moment& moment) {
  auto player = Player::launch();
  // The clock moves to the saved moment before the save is put in, so the account wakes at its own
  // time. A moment 90,000 ms after the start skips 90 seconds.
  player.skip(static_cast<double>(moment.time - Player::kStartMs) / 1000);
  // Reads from a clone, which leaves the moment's own save as it was.
  player.server().edit(Player::kLogin, [&](Account& me) { me = server::readFields<Account>(moment.save->clone()); });
  return player;
}

TEST(Tutorial, GoesOnAfterAQuitAtAnyMoment) {
  for (int number = 0; const Moment& moment : momentsOfTheTutorial()) {
    SCOPED_TRACE(fmt::format("quit after reply {}, \"{}\"", ++number, moment.lastCommand));
    auto player = launchAt(moment);
    playTutorial(player.enterRoom(), expectNoOtherHand);
  }
}

TEST(Tutorial, GoesOnWithAnEmptyBagAndEveryFightLost) {
  auto player = Player::launch();
  int defeats = 0;
  playTutorial(player.enterRoom(), [&](const Cue& cue) {
    // Adds 1 when the cue is the button that closes a fight and that fight was lost.
    defeats += cue.name == "btnFightEndOk" && fightOnScreen()->GetResult() == FIGHT_RESULT_LOSE;
    // Done again at each cue, because the tutorial hands out items along the way.
    player.server().edit(Player::kLogin, [](Account& me) { me.bag.clear(); });
    doomTheNextFight(player);
  });
  EXPECT_EQ(defeats, 3);
}

TEST(Tutorial, GoesOnWhenTheRaidAndTheDungeonAreLeftAtOnce) {
  auto player = Player::withAccount({.teachStep = TEACH_STEP_HUB_JITAN});
  int left = 0;
  for (int turn = 0; turn < kMostTurns && !isTutorialOver(player); ++turn) {
    const auto cue = awaitCue(player);
    if (cue && cue->name == "paneGo") {
      player.tap("btnFbQuit").wait(0.5f);
      // The question whether to quit does not come up every time.
      if (player.shown("btnAlertOk")) player.tap("btnAlertOk");
      player.waitForHub();
      ++left;
    } else if (cue) {
      cue->obey();
    }
  }
  EXPECT_TRUE(isTutorialOver(player));
  // Once for the raid and once for the dungeon.
  EXPECT_EQ(left, 2);
}

TEST(Tutorial, TheHandFollowsAPlayerWhoPutsThePillOrTheBookDown) {
  std::map<std::string, std::string> strayAfter{{"paneItem0", "btnItemQuit"}, {"paneBook18003", "paneNpcListOne0"}};
  auto player = Player::newAccount();
  for (int turn = 0; turn < kMostTurns && !isTutorialOver(player); ++turn) {
    const auto cue = awaitCue(player);
    if (!cue) break;
    cue->obey();
    // Taking the entry out makes each stray tap happen once, the first time its cue comes up. The
    // map being empty at the end proves that both did.
    if (const auto stray = strayAfter.extract(cue->name)) player.tap(stray.mapped());
  }
  EXPECT_TRUE(strayAfter.empty());
  EXPECT_TRUE(isTutorialOver(player));
}

// The way back from wherever a stray touch has led.
std::optional<Cue> wayBack(Player& player) {
  // Earlier endings win over later ones, wherever their widgets lie on the screen.
  for (const std::string_view ending : {"Close", "CloseChat", "Quit", "Back", "ResultOk", "ItemDetail"}) {
    for (const Finger::Spot& spot : Finger::touchable()) {
      if (spot.widget.name().ends_with(ending))
        return Cue{spot.widget.name(), [&player, spot] { player.tapAt(spot.point); }};
    }
  }
  return std::nullopt;
}

// Two thirds of the time the player does as told, and otherwise taps anything that can be tapped, or now and then
// quits. Every other player also loses every fight.
TEST(Tutorial, GoesOnWhereverThePlayerStrays) {
  constexpr int kTurnsAstray = 300;
  for (const int seed : seedsToPlay(8)) {
    // The standard fixes the numbers this engine yields, and plain remainders keep them so; a seed
    // therefore gives the same dice everywhere.
    std::mt19937 dice(seed);
    // Of seeds 1 to 8, 4 and 8 begin at step 0. Those are even, so they never have their fights
    // doomed below.
    auto player = Player::withAccount({.teachStep = seed % 4 == 0 ? 0 : TEACH_STEP_NAMED});
    std::string trail;
    for (int turn = 0; turn < kMostTurns && !isTutorialOver(player); ++turn) {
      auto cue = awaitCue(player);
      ASSERT_LE(std::ranges::count_if(pointedAt(), Finger::canTouch), 1) << "seed " << seed << ":" << trail;
      // Straying stops after 300 turns, which leaves 200 to finish the tutorial by the hand alone.
      if (const auto spots = Finger::touchable(); turn < kTurnsAstray && !spots.empty() && dice() % 3 == 0) {
        const Finger::Spot spot = spots[dice() % spots.size()];
        cue = {"(" + spot.widget.name() + ")", [&player, spot] { player.tapAt(spot.point); }};
      }
      if (turn < kTurnsAstray && dice() % 50 == 0) cue = {"(quit)", [&] { player.restart(); }};
      if (seed % 2 == 1) doomTheNextFight(player);
      if (!cue) cue = wayBack(player);
      // With neither a cue nor a way back the loop ends, and the wait after it decides whether
      // that was the end of the tutorial.
      if (!cue) break;
      trail += " " + cue->name;
      const bool mayRepeat = cue->name == "line" || cue->name == "paneGo" || cue->name.starts_with('(');
      // The same cue four times running means that obeying it changes nothing. Lines of talk,
      // paneGo and the stray taps and quits in brackets may repeat.
      ASSERT_TRUE(mayRepeat || !trail.ends_with(fmt::format(" {0} {0} {0} {0}", cue->name)))
          << "the hand leads nowhere, seed " << seed << ":" << trail;
      cue->obey();
    }
    // Set only now, because the text is made on the spot and the trail has to be complete.
    SCOPED_TRACE(fmt::format("seed {}:{}", seed, trail));
    player.waitUntil([&] { return isTutorialOver(player); }, 1);
    for (const Ui& widget : pointedAt()) EXPECT_TRUE(player.canTap(widget)) << "a hand has stayed on " << widget.name();
  }
}

}  // namespace
}  // namespace velk
