/*
 * Plays the hub from its map and button bar: panning, harvesting, the altar, the trap editor,
 * raids, chat and the first tutorial steps. Tests enter with a preset account, and some change or
 * hold back a server reply before the tap that asks for it. expectUsableHub() then shows that the
 * player can go on, which matters most after a refusal or a late answer. Restarts separate what
 * the server has stored from what the client merely displays.
 */
#include <gtest/gtest.h>

#include "core/CUserData.h"
#include "core/model/TextRows.h"
#include "hub/VantoGUIWorld.h"
#include "hub/stronghold/StrongholdMap.h"
#include "net/BrevaneServer.h"
#include "platform/host/HostCallbacks.h"
#include "support/board/BoardPlay.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

// The map belongs to the hub screen of the moment, so fetch it again after a raid or a new login
// instead of keeping the reference.
StrongholdMap& mapOf(Player& player) { return player.screen<VantoGUIWorld>()->map(); }

// The bar is back and works.
void expectUsableHub(Player& player) {
  // Opening and closing a panel proves that taps get through, and the wait lets the bar finish
  // coming back before its buttons are judged.
  player.tap("btnTaoshu").tap("paneShowTaoshuClose").waitGone("paneShowTaoshuClose");
  player.waitUntil([&] { return player.canTap("btnFuben") && player.canTap("btnXiangyao"); });
}

TEST(Stronghold, ReturningPlayerFindsThePartyAndPansToTheEdge) {
  auto player = Player::inHub(traveller());
  player.screenshot("hub");
  EXPECT_EQ(player.text("labelUserName"), "Wukong");
  EXPECT_EQ(player.text("labelHpMax"), "106");
  EXPECT_EQ(mapOf(player).party().size(), 4u);
  EXPECT_EQ(mapOf(player).layer().position(), Vec2(-435, -100));

  // A drag that starts on a building pans and opens nothing.
  player.drag("btnYaoqian", {-500, -400}).wait(2).screenshot("hub-panned");
  // The map is 1360 by 1530 and the view 640 by 1136, so the layer stops at (-720, -394). From
  // (-435, -100) the drag alone would have taken it to (-935, -500).
  EXPECT_EQ(mapOf(player).layer().position(), Vec2(640 - 1360, 1136 - 1530));
  EXPECT_EQ(player.wire().count("Yaoqianshu"), 0);

  player.tap("btnKd").waitForText(player.user().text(TEXT_BUILDING_CLOSED)).wait(0.3f).screenshot("hub-alert");
  EXPECT_FALSE(player.shown("btnAlertCancel"));
  player.tap("btnAlertOk");
  expectUsableHub(player);
}

TEST(Stronghold, HarvestIsKeptAndGrowsBack) {
  // Starting without coins makes the purse equal to the harvest, so the two labels can be compared
  // directly.
  auto player = Player::inHub(traveller(0));
  player.tap("btnYaoqian").wait(0.5f).screenshot("hub-money-tree");
  const std::string ripe = player.text("labelYaoqianshuCur");
  EXPECT_EQ(ripe, "8800");
  player.tap("paneShowYaoqianshuClose").tap("btnTongqian").wait(0.4f).screenshot("hub-harvest");
  EXPECT_EQ(player.text("labelTongqian"), ripe);

  // The refresh after a panel shows the same coins.
  player.tap("btnJitan").tap("btnJitaiClose").waitGone("btnJitaiClose");
  EXPECT_EQ(player.text("labelTongqian"), ripe);

  // After 280 the coins are not ripe yet, and they have to be within the next 20. Growth that is
  // much faster fails the first check, and much slower growth fails the wait.
  player.skip(280).restart().waitForHub();
  EXPECT_FALSE(player.shown("btnTongqian"));
  player.waitFor("btnTongqian", 20).tap("btnTongqian").wait(0.2f);
  EXPECT_GT(player.user().GetItemNum(ITEM_TONGQIAN), 8800);
}

TEST(Stronghold, AltarTakesOfferingsAndExplainsItsRefusals) {
  auto player = Player::inHub(traveller(3000));
  // Two offerings of 500 coins fill the bar by 10 per cent apiece and leave 2,000.
  player.tap("btnJitan").tap("btnXianTongqian").tap("btnXianTongqian").wait(0.2f);
  EXPECT_EQ(player.widget("barTongqian").percent(), 20);
  EXPECT_FALSE(player.shown("barTao"));
  player.tap("btnUpgrade").wait(0.3f).screenshot("hub-altar");
  // The upgrade spends those 2,000 coins, reaches level 2 and carries a rest of 10 per cent into
  // the new level.
  EXPECT_EQ(player.text("labelJitanLv"), "2");
  EXPECT_EQ(player.text("labelHaveTongqian"), "0");
  EXPECT_EQ(player.widget("barTongqian").percent(), 10);

  // With neither peaches nor coins left, both buttons end in an alert. Cancelling it has to lead
  // back to the altar, or the next tap would fail.
  for (const auto& [button, row] :
       {std::pair{"btnXianTaozi", TEXT_NO_PEACHES}, std::pair{"btnUpgrade", TEXT_NO_COINS}}) {
    player.tap(button).waitForText(player.user().text(row)).tap("btnAlertCancel");
  }
  player.tap("btnJitaiClose").tap("btnYaoqian").wait(0.5f);
  EXPECT_EQ(player.text("labelYaoqianshuSpeedAdd"), "44");
}

TEST(Stronghold, EditPanelPlacesATrapAndSurvivesARefusal) {
  auto player = Player::inHub(traveller(300));
  // The button is hidden in this state, so the test switches it on itself to get into the editor.
  ASSERT_FALSE(player.shown("btnShanzhai"));
  player.widget("btnShanzhai").active(true);
  player.tap("btnShanzhai").wait(1).screenshot("hub-edit");
  player.tap("paneShanzhaiItem0").wait(1).screenshot("hub-edit-packs").tap("btnUiShanzhaiEditBack");
  player.tap("paneShanzhaiItem2").wait(1).screenshot("hub-edit-charms").tap("paneShanzhaiCard8").wait(1);
  // The server answers this purchase with a refusal code. The steps that follow show that the
  // editor still works.
  EXPECT_EQ(player.wire().lastReply("BuyItem")->getInt("code"), 100102);

  player.tap("btnUiShanzhaiEditBack").tap("paneShanzhaiItem1").wait(1).screenshot("hub-edit-traps");
  player.tap("paneShanzhaiCard0").waitGone("btnShanzhaiQuit").wait(1).screenshot("hub-edit-placed");
  EXPECT_EQ(player.screen<VantoGUIWorld>()->GetStat(), WORLD_STAT_IDLE);
  // The trap costs 200 of the 300 coins. After the restart it is looked up in the role data, which
  // then comes from the server.
  EXPECT_EQ(player.text("labelTongqian"), "100");
  player.restart().waitForHub();
  EXPECT_EQ(player.user().GetRoleData()->getObject("Shanzhai")->getArray("EventList")->at(1)->getInt("e"), 200);
}

TEST(Stronghold, ARaidLeadsToARivalAndBackWithTheLoot) {
  auto preset = traveller(0);
  // Level 30 makes the party strong enough to win the raid, as the loot is checked afterwards.
  for (auto& hero : preset.heroes) hero.level = 30;
  auto player = Player::inHub(preset);
  dismissHint(player);
  player.tap("btnXiangyao").waitForState(GAME_STAT_FB);
  EXPECT_TRUE(player.user().roleBool("Sz"));
  // Without a finished board there is no end screen to leave, so the test stops here if the raid
  // fails.
  ASSERT_TRUE(playBoard(player));
  leaveEndScreen(player);

  // The account began with no coins, so whatever the purse shows now is loot.
  EXPECT_GT(player.widget("labelTongqian").number(), 0);
  EXPECT_LT(player.widget("labelHpNow").number(), player.widget("labelHpMax").number());
  EXPECT_EQ(mapOf(player).party().size(), preset.heroes.size());
  expectUsableHub(player);
}

TEST(Hub, NoRefusalLeavesThePlayerStuck) {
  auto player = Player::inHub(traveller());
  player.wire().refuse("playerEnterSz", kRefused);
  player.tap("btnXiangyao");
  expectUsableHub(player);

  player.wire().refuse("Jitan", kRefused);
  player.tap("btnJitan").tap("btnJitaiClose");
  // This refusal waits for the panel that expectUsableHub opens, so that panel has to close
  // properly even without its data.
  player.wire().refuse("Taoshu", kRefused);
  expectUsableHub(player);
}

TEST(Hub, ReplyForAClosedPanelStillStoresTheRole) {
  auto player = Player::inHub(traveller(700));
  // Opening the panel sends a Jitan request of its own. It has to be answered first, or the delay
  // would hit that one instead of the offering.
  player.tap("btnJitan").waitUntil([&] { return player.canTap("btnXianTongqian"); });
  player.wire().delayReply("Jitan", 3);
  player.tap("btnXianTongqian").tap("btnJitaiClose").wait(4);
  // The reply comes after 3 seconds to a panel that is already closed. The offering of 500 is
  // still taken from the 700 coins.
  EXPECT_EQ(player.text("labelTongqian"), "200");
  expectUsableHub(player);
}

TEST(Hub, HealthCountsDownAndGrowsBack) {
  auto preset = traveller();
  preset.health = 0;
  auto player = Player::inHub(preset);
  EXPECT_FALSE(player.shown("barHp"));
  player.tap("btnXiangyao").waitForText(player.user().text(TEXT_HP_LOW)).tap("btnAlertCancel");
  // The client itself turns the raid down, so the server is not asked.
  EXPECT_EQ(player.wire().count("playerEnterSz"), 0);

  // The limit of 125 leaves room for a point that takes two minutes to grow. The refresh after the
  // altar must keep that point, and the countdown to the next one then reads one minute and some
  // seconds.
  player.waitUntil([&] { return player.text("labelHpNow") == "1"; }, 125);
  player.tap("btnJitan").tap("btnJitaiClose").waitGone("btnJitaiClose");
  EXPECT_EQ(player.text("labelHpNow"), "1");
  EXPECT_EQ(player.text("labelHpReTimeMin"), "01");
}

TEST(Hub, TwoClientsChatOverTcp) {
  auto player =
      Player::launch({.overTcp = true, .accounts = {{Player::kLogin, traveller()}, {"other", {.name = "八戒"}}}});
  player.enterRoom().waitForHub();
  // The second client has no screens. It talks to the same server over a real socket and takes the
  // events as they arrive.
  server::TestClient other(connectTcp, BrevaneServer::getSingleton().settings().loginPort);
  other.enter("other");
  const auto heard = [&] { return other.takeEvent(NetEventType::PUBLIC_MESSAGE)->getString("message"); };

  // Both texts are full of characters that a label, a format string or a filter could take for
  // markup, and they have to arrive unchanged.
  const std::string question = "师兄, #lunch# at ^noon^? 😀";
  other.link().sendPublicMessage(question, makeObject({{"Name", "八戒"}}), "The Lobby");
  // The sender hears its own message too. Taking it here keeps the later call from returning the
  // question in place of the answer.
  ASSERT_EQ(heard(), question);
  player.waitFor("nMsgChat").tap("btnOpenChat").waitForText("八戒:" + question);

  const std::string answer = "呆子! $100%s$ no 😎❤️";
  player.typeInto("strInput", answer).tap("btnSend").waitForText("Wukong:" + answer);
  EXPECT_EQ(heard(), answer);
  player.wait(1.5f).screenshot("hub-chat");
}

TEST(Hub, ALogoutDuringARaidRequestPartsTheClouds) {
  auto player = Player::inHub(traveller());
  // A null answer keeps the raid request waiting, so the clouds stay closed until the logout
  // comes.
  player.wire().answerWith("playerEnterSz", nullptr);
  player.tap("btnXiangyao").wait(1);
  ASSERT_TRUE(player.user().mGameLayer->child(TAG_CLOUD));
  HostCallbacks::onLogout("");
  player.wait(2);
  EXPECT_FALSE(player.user().mGameLayer->child(TAG_CLOUD));
}

TEST(HubTutorial, HandWaitsForThePeachesAndThenLeadsToCultivation) {
  auto player = Player::launch();
  player.server().preset(Player::kLogin, {.teachStep = TEACH_STEP_HUB_HARVEST});
  // The peaches are made to ripen 20 seconds later, so the lesson reaches the harvest before there
  // is anything to pick. Until then the hand has to wait.
  player.wire().editReply("GetWorld", [](NetObject& reply) { reply.put("HarvestTaozi", false).put("TimeTaozi", 20); });
  player.enterRoom()
      .waitForText("Welcome")
      .wait(1)
      .tapAt({320, 600})
      .screenshot("hub-tutorial-dialog")
      .tapAt({320, 600})
      .wait(1);
  EXPECT_FALSE(player.shown("btnFuben"));
  EXPECT_TRUE(player.canTap("btnTaoshu"));

  player.waitFor("btnTaozi", 20).wait(1).screenshot("hub-tutorial-hand");
  EXPECT_TRUE(player.widget("btnTaozi").child(TAG_HAND));
  // The tap harvests, and the two taps on the screen read away the dialog that follows. The extra
  // step lets the hand move on to its next button.
  player.tap("btnTaozi").wait(1).tapAt({320, 600}).tapAt({320, 600}).step();
  EXPECT_EQ(player.user().GetTeachStep(), TEACH_STEP_HUB_XIUXIAN);
  EXPECT_TRUE(player.widget("btnXiuxian").child(TAG_HAND));
  EXPECT_TRUE(player.canTap("btnXiuxian"));
}

// The fox would point at Pigsy's skill.
TEST(HubRefresh, KeepsAnAfterCommandThatItDoesNotKnowInPlaceOfTheHint) {
  auto player = Player::launch();
  player.server().preset(Player::kLogin, {.level = 3, .heroes = {{0}, {2, 3}}});
  // One past the shop is a command that the refresh doesn't know. It is set before the hub opens,
  // and the wait of 4 gives a hint the time to appear if it were going to.
  player.user().SetAfterCmd(0, AFTER_CMD_SHOP + 1);
  player.enterRoom().waitForHub().wait(4);
  EXPECT_FALSE(player.shown("btnHintGo"));
  EXPECT_EQ(player.user().GetAfterCmd(0), AFTER_CMD_SHOP + 1);
  EXPECT_TRUE(player.canTap("btnXiuxian"));
}

// The server has gone on to the books by the time it answers.
TEST(HubTutorial, HarvestAtTheBookStepLeadsToTheDungeons) {
  auto player = Player::withAccount({.teachStep = TEACH_STEP_HUB_HARVEST});
  player.waitForText("Welcome").wait(1).tapAt({320, 600}).tapAt({320, 600});
  // The reply is changed before the harvest is tapped, so the client jumps from the harvest step
  // straight to the book step.
  player.wire().editReply("Harvest", [](NetObject& reply) { reply.put("TeachCount", TEACH_STEP_HUB_DOT); });
  player.tap("btnTaozi").wait(1).tapAt({320, 600}).tapAt({320, 600}).step();
  EXPECT_TRUE(player.widget("btnFuben").child(TAG_HAND));
  EXPECT_TRUE(player.canTap("btnFuben"));
  EXPECT_TRUE(player.shown("imgFubenDot"));
}

}  // namespace
}  // namespace velk
