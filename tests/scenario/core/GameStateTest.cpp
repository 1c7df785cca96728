/*
 * Follows the game from launch through login to the hub and checks which state it is in when a
 * login, a reply or the host application interferes. Delayed, silent or edited replies and calls
 * in place of the host create the situations; the state, the loading overlay and the number of
 * SdkLogin requests show the outcome.
 */
#include "net/BrevaneServer.h"
#include "platform/host/HostCallbacks.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

using testing::Contains;

bool loadingShown(const Player& player) {
  // The overlay may be absent or present but hidden, and both count as not shown.
  const Node* overlay = player.user().mGameLayer->child(TAG_LOADING);
  return overlay && overlay->isShown();
}

TEST(GameState, TheFirstScreenFollowsTheTeachStepOnlyOnAFirstLogin) {
  const struct {
    int loginCount, teachStep;
    GameStat state;
  } cases[] = {
      {0, 19, GAME_STAT_STORY0},       {0, 20, GAME_STAT_STORY1},       {0, 21, GAME_STAT_FIRST_FB},
      {0, 22, GAME_STAT_WORLD_CREATE}, {0, 50, GAME_STAT_WORLD_CREATE}, {1, 0, GAME_STAT_WORLD_CREATE},
  };
  for (const auto& c : cases) {
    auto player = Player::launch();
    player.wire().editReply(
        "joinRoom", [&](NetObject& role) { role.put("LoginCount", c.loginCount).put("TeachCount", c.teachStep); });
    // Relies on the order of the states: the first one past GAME_STAT_ENTER_GAME is the screen
    // that was chosen.
    player.tap("btnQuickStart").waitUntil([&] { return player.user().mGameStat > GAME_STAT_ENTER_GAME; });
    EXPECT_EQ(player.user().mGameStat, c.state) << "login " << c.loginCount << ", step " << c.teachStep;
  }
}

TEST(GameState, TheLoadingOverlayShowsWhileAReplyIsAwaited) {
  auto player = Player::launch();
  player.server().preset(Player::kLogin, {});
  // The delay of 2 leaves the overlay standing when it is looked at after 1.
  player.wire().delayReply("joinRoom", 2);
  player.waitForState(GAME_STAT_ENTER_GAME).wait(1).screenshot("loading");
  EXPECT_TRUE(loadingShown(player));

  player.waitForHub();
  EXPECT_FALSE(loadingShown(player));
}

// The panel waits under its spinner, with nothing to press, until the time-out gives the player a way on.
TEST(GameState, AHubRequestThatIsNeverAnsweredEndsAtTheAlertAndOkLogsInAgain) {
  auto player = Player::inHub(traveller());
  player.wire().answerWith("Score", nullptr);
  // Nothing may appear by 29, and the alert has 2 more to come, so the time-out lies between 29
  // and 31.
  player.tap("btnScore").wait(29);
  EXPECT_TRUE(loadingShown(player));
  EXPECT_FALSE(player.shown("btnDisconnectOk"));

  player.waitFor("btnDisconnectOk", 2).wait(0.3f).screenshot("hub-unanswered");
  player.tap("btnDisconnectOk").enterRoom().waitForHub();
  EXPECT_EQ(player.wire().count("SdkLogin"), 2);
  EXPECT_FALSE(loadingShown(player));
  // The silence held for one request, so the same button works after the new login.
  player.tap("btnScore").waitFor("btnScoreClose");
}

TEST(GameState, TheForegroundReconnectsOnlyWhenTheLoginIsGone) {
  auto player = Player::launch();
  player.server().preset(Player::kLogin, {});
  player.waitForState(GAME_STAT_GATE_LOGIN).toBackground().toForeground().waitForHub();
  player.toBackground().toForeground().wait(1);
  EXPECT_EQ(player.wire().count("SdkLogin"), 1);

  player.toBackground();
  // Cleared while in the background, because coming to the foreground is when the login is
  // checked.
  BrevaneServer::getSingleton().SetLogin(false);
  player.toForeground().waitFor("labelVer").waitForHub();
  EXPECT_EQ(player.wire().count("SdkLogin"), 2);
}

TEST(GameState, AnSdkLogoutDropsTheUserAndTheScreenAndLogsInAgain) {
  auto player = Player::inHub();
  // This reference does not keep the screen alive, so it can tell below that the screen is really
  // gone.
  const auto hub = BrevaneServer::getSingleton().screens().mWorld;
  HostCallbacks::onLogout("");
  player.step();

  EXPECT_FALSE(player.user().mSdkUser);
  EXPECT_TRUE(hub.expired());
  player.waitForHub();
}

TEST(GameState, TheBackKeyAsksEachTimeAndOkQuits) {
  auto player = Player::launch();
  player.waitFor("btnQuickStart").press(Key::Back).waitFor("btnQuitNo").screenshot("quit").tap("btnQuitNo");
  EXPECT_FALSE(player.shown("btnQuitOk"));
  EXPECT_FALSE(Director::get().hasEnded());

  // Asking again after a refusal shows that the first answer is not remembered.
  player.press(Key::Back).tap("btnQuitOk");
  EXPECT_TRUE(Director::get().hasEnded());
  EXPECT_THAT(player.hostCalls(), Contains("releaseResource"));
}

}  // namespace
}  // namespace velk
