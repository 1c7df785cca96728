/*
 * Follows a new account from launch to the hub and checks the guidance on the way: which widget
 * carries the hand and which buttons are withheld. The later two tests enter at a chosen teach
 * step and use the board routines to play turns or a whole raid. Restarts in between show that
 * progress is kept outside the client.
 */
#include "localserver/model/Account.h"
#include "support/board/BoardPlay.h"

namespace velk {
namespace {

bool hasHand(const Player& player, const char* widget) { return bool(player.widget(widget).child(TAG_HAND)); }

TEST(NewPlayer, TheRoadFromLaunchEndsInTheHubForGood) {
  auto player = Player::newAccount();
  playNewPlayerRoad(player);
  EXPECT_EQ(player.user().GetTeachStep(), TEACH_STEP_HUB_HARVEST);
  EXPECT_EQ(player.wire().count("ConName"), 1);
  EXPECT_GT(player.user().roleInt("LoginCount"), 0);
  player.restart().waitForHub();
}

TEST(NewPlayer, AHandLeadsThroughTheFirstDungeonWhichIsResumedAfterAQuit) {
  auto player = Player::withAccount({.teachStep = TEACH_STEP_NAMED});
  player.waitForState(GAME_STAT_FB);
  finishTurn(player);
  player.wait(1.5f).screenshot("tutorial-go");
  EXPECT_TRUE(hasHand(player, "paneGo"));
  EXPECT_FALSE(player.shown("btnFbQuit") || player.shown("btnJindouyun") || player.shown("btnDig"));

  playTurn(player);
  // Kept across the restart: the resumed dungeon must stand on this cell instead of beginning
  // again.
  const int cell = player.screen<VantoGUIFbMap>()->cell();
  player.restart().waitForState(GAME_STAT_FB);
  finishTurn(player);
  EXPECT_EQ(player.screen<VantoGUIFbMap>()->cell(), cell);

  while (player.user().GetTeachStep() == TEACH_STEP_NAMED) playTurn(player);
  player.wait(0.5f).screenshot("tutorial-leave");
  EXPECT_TRUE(hasHand(player, "btnFbQuit"));
  EXPECT_FALSE(hasHand(player, "paneGo") || player.canTap("paneGo"));
}

TEST(NewPlayer, TheFirstRaidCanOnlyBeAttacked) {
  auto player = Player::inHub({.teachStep = TEACH_STEP_HUB_JITAN});
  // The account is changed on the server alone, so the client has to restart and log in anew to
  // learn of it.
  player.server().edit(Player::kLogin, [](server::Account& account) { account.tutorial.altar = true; });
  player.restart().waitForHub();
  enterRaid(player);
  player.tap("btnNext").tap("btnBack").wait(1).screenshot("tutorial-raid");
  EXPECT_TRUE(hasHand(player, "btnFight"));
  EXPECT_EQ(player.wire().count("playerEnterSz"), 1);
  EXPECT_TRUE(playBoard(player));
}

}  // namespace
}  // namespace velk
