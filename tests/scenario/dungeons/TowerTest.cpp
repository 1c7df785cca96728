/*
 * Tests the tower, where each victory leads one floor down and the server keeps the depth. The
 * first test plays fights on screen and follows the party between the floors and the hub map, even
 * when the server answers late. The second builds up a depth through direct requests, then enters
 * a day later to fly there and lose. GetWdd carries opening, starting and reporting alike, so
 * delays and refusals must be set between the right steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hub/VantoGUIWorld.h"
#include "hub/stronghold/StrongholdMap.h"
#include "localserver/model/Account.h"
#include "platform/engine/armature/Armature.h"
#include "support/fighting/Fighting.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

server::Preset climber() {
  return {.level = 5,
          .ingots = 0,
          .coins = 0,
          .heroes = {{0, 30, 3}, {2, 30}, {3, 30}, {6, 30}},
          .teachStep = kPastAllHints};
}

void openTower(Player& player) { player.tap("btnWdd").waitFor("paneFloor0").wait(1); }

bool partyStandsOn(Player& player, const Node* ground) {
  const auto& party = player.screen<VantoGUIWorld>()->map().party();
  // The check for an empty party is needed because all_of is true for an empty range.
  return !party.empty() && std::ranges::all_of(party, [&](const auto& member) {
    return member.armature->parent() == ground && member.armature->isVisible();
  });
}

// As used below, p 0 opens the tower, 1 starts a fight and 2 reports it, with p1 set to 1 for a
// victory.
NetObjectPtr askTower(server::TestClient& client, int p, int p1) {
  return client.ask("GetWdd", {{"p", p}, {"p1", p1}, {"FightUseItem", makeArray()}});
}

TEST(Tower, WinningGoesDownEvenWhenTheAnswerIsLateAndThePartyComesHome) {
  auto player = Player::inHub(climber());
  openTower(player);
  player.screenshot("tower");
  EXPECT_FALSE(player.canTap("btnLast"));

  player.tap("btnFight").wait(0.5f).screenshot("tower-loading");
  EXPECT_FALSE(player.canTap("btnWddQuit"));
  EXPECT_EQ(playFight(player), FIGHT_RESULT_WIN);
  leaveFight(player);
  player.wait(4).screenshot("tower-won");
  EXPECT_EQ(player.text("labelFloor1"), "2");
  EXPECT_TRUE(partyStandsOn(player, player.widget("paneFloor1").node()));

  // The short wait lets the answer to the start through first, so the delay strikes the report of
  // the victory.
  player.tap("btnFight").wait(0.2f).wire().delayReply("GetWdd", 25);
  EXPECT_EQ(playFight(player), FIGHT_RESULT_WIN);
  leaveFight(player);
  EXPECT_FALSE(player.canTap("btnFight"));
  // The button stays locked until the report is answered. The limit of 40 seconds leaves room for
  // the delay of 25.
  player.waitUntil([&] { return player.canTap("btnFight"); }, 40).wait(1);
  EXPECT_EQ(player.text("labelFloor1"), "3");
  EXPECT_TRUE(partyStandsOn(player, player.widget("paneFloor2").node()));

  player.tap("btnWddQuit").waitUntil([&] { return player.canTap("btnFuben"); });
  // On leaving, the figures must hang on the map's own layer again, not on a floor of the closed
  // tower.
  EXPECT_TRUE(partyStandsOn(player, &player.screen<VantoGUIWorld>()->map().layer()));
  EXPECT_EQ(player.text("labelHpNow"), "95");
  EXPECT_EQ(player.text("labelYuanbao"), "20");
}

TEST(Tower, NextDayThePlayerFliesToTheDeepestFloorAndLosesThere) {
  auto player = Player::launch();
  server::Preset weak = climber();
  weak.heroes = {{0}, {2}, {3}};
  {
    // Wins fifteen floors by requests alone. The client goes at the end of the block, before the
    // player enters.
    server::TestClient yesterday(player.server(), weak);
    askTower(yesterday, 0, 0);
    for (int floor = 0; floor < 15; ++floor) {
      askTower(yesterday, 1, 0);
      ASSERT_EQ(askTower(yesterday, 2, 1)->getInt("LastFloor"), floor + 1);
    }
    // No fight was started since the last report, so this one is refused.
    EXPECT_NE(askTower(yesterday, 2, 1)->getInt("code"), 0) << "a victory counts once";
  }
  player.skip(kDay).enterRoom().waitForHub();
  openTower(player);
  // Fifteen floors won make the sixteenth the deepest to reach.
  EXPECT_EQ(player.text("labelFloor2"), "16");
  player.tap("btnLast").waitForText(player.user().text(TEXT_NO_COINS)).tap("btnAlertCancel");

  // Exactly the price of the flight: the coins are back at 0 afterwards.
  player.server().edit(Player::kLogin, [](server::Account& me) { me.give(ITEM_TONGQIAN, 3000); });
  player.tap("btnLast").waitFor("paneItemsPopup").wait(0.5f).screenshot("tower-flown").tap("btnItemsClose");
  player.wait(4).screenshot("tower-deep");
  EXPECT_EQ(player.text("labelFloor1"), "16");
  EXPECT_EQ(player.user().GetItemNum(ITEM_TONGQIAN), 0);
  EXPECT_FALSE(player.canTap("btnLast"));

  player.tap("btnFight");
  EXPECT_EQ(playFight(player), FIGHT_RESULT_LOSE);
  leaveFight(player);
  // The report of a defeat goes out without this field, and the floor stays the same.
  EXPECT_FALSE(player.wire().lastRequest("GetWdd")->contains("fd"));
  EXPECT_EQ(player.text("labelFloor1"), "16");

  // The client shows this code as the alert for low health; cancelling it must leave the fight
  // button usable.
  player.wire().refuse("GetWdd", 500000);
  player.tap("btnFight").waitForText(player.user().text(TEXT_HP_LOW)).tap("btnAlertCancel");
  EXPECT_TRUE(player.canTap("btnFight"));
}

}  // namespace
}  // namespace velk
