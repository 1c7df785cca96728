/*
 * Plays the teaching fight as a new player would, taking each gesture from where the hand points.
 * followTheLesson() makes one move per call, and the first test repeats it until the game state
 * leaves the fight. The second test delays and strips the description of the fight to reach the
 * waiting state and the defeat. Both must end at the naming form.
 */
#include "battle/rules/FightCodes.h"
#include "entry/VantoGUITeachFight.h"
#include "support/player/Player.h"

namespace velk {
namespace {

// Makes the gesture that the hand asks for, or else taps the dialog on.
void followTheLesson(Player& player) {
  const auto pointsAt = [&](const char* card) { return player.canTap(card) && player.widget(card).child(TAG_HAND); };
  const int step = player.user().GetTeachStep();
  if (pointsAt("paneItem0")) {
    player.tap("paneItem0").tap("paneBtn1");
  } else if (!pointsAt("paneBtn1")) {
    player.tapAt({320, 1000});
  } else if (step == kLessonTap) {
    player.wait(6).screenshot("tutorial-tap").tap("paneBtn1");
  } else {
    // Positive y is up: the upward swipe drags by 150, the other by -100.
    player.wait(6)
        .screenshot(fmt::format("tutorial-swipe-{}", step))
        .drag("paneBtn1", {0, step == kLessonSwipeUp ? 150 : -100});
  }
  player.wait(0.5f);
}

TEST(TeachFight, ANewPlayerFightsByTheHintsAndGoesOnToTheNaming) {
  auto player = Player::newAccount();
  player.tap("paneStory0").waitForState(GAME_STAT_TEACH_FIGHT);
  int lastLesson = 0;
  // The bound of 400 moves ends the loop even if a lesson never advances.
  for (int move = 0; move < 400 && player.user().mGameStat == GAME_STAT_TEACH_FIGHT; ++move) {
    lastLesson = player.user().GetTeachStep();
    followTheLesson(player);
  }
  player.tap("paneStory1").waitFor("inputName");
  EXPECT_GE(lastLesson, 14);
  EXPECT_EQ(player.wire().lastRequest("GetTeach")->getInt("p"), TEACH_STEP_FIGHT_DONE);
}

TEST(TeachFight, WaitsForItsDescriptionAndEndsTheSameWayWhenLost) {
  auto player = Player::launch();
  // The delay has to outlast the wait(1) below, so that the state is read while the reply is still
  // on its way.
  player.wire().delayReply("GetTeach", 2);
  // Without waves, the fight is lost at once.
  player.wire().editReply("GetTeach", [](NetObject& reply) { reply.getObject("role")->remove("DATA_FIGHT"); });
  player.enterRoom().tap("paneStory0").waitForState(GAME_STAT_TEACH_FIGHT).wait(1);
  EXPECT_EQ(player.screen<VantoGUITeachFight>()->GetStat(), TEACH_STAT_WAIT_DATA);
  player.tap("paneStory1").waitFor("inputName");
}

}  // namespace
}  // namespace velk
