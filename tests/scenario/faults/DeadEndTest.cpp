// Dead ends that the monkey has found, each by its shortest road.
#include "platform/base/Log.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

// The alert tells the refusal for what it is, and still leads back through a new login.
TEST(DeadEnd, ARefusalOnTheWayInOffersANewLogin) {
  const auto leaveTheAlert = [](Player& player, const char* command) {
    player.waitFor("btnDisconnectOk").wait(0.3f).screenshot(fmt::format("refused-{}", command));
    EXPECT_TRUE(player.sees(fmt::format("Error Code:{}", kRefused)));
    EXPECT_FALSE(player.sees(player.user().text(TEXT_DISCONNECT_TITLE)));
    player.tap("btnDisconnectOk");
    Log::takeFaults();  // a refusal has none of its command's keys
  };
  for (const char* command : {"GetSvr", "RecvRoles", "joinRoom", "GetWorld"}) {
    SCOPED_TRACE(command);
    auto player = Player::inHub();
    player.relaunch().wire().refuse(command, kRefused);
    leaveTheAlert(player, command);
    player.waitForHub();
  }
  auto player = Player::launch();
  player.wire().refuse("GetTeach", kRefused);
  leaveTheAlert(player.enterRoom(), "GetTeach");
  player.waitForState(GAME_STAT_STORY0_RUN).tap("paneStory0").waitForState(GAME_STAT_TEACH_FIGHT);
}

TEST(DeadEnd, NoBuildingOpensThroughAPanelThatWaitsForAReply) {
  auto player = Player::inHub({.ingots = 5000});
  player.tap("Panel_30").wait(1);  // the fox's hint
  const Vec2 tree = *player.finger().reach("btnTaoshu");
  player.tap("btnLong").tap("btnShop1").tap("btnGoods0").tap("btnAlertOk");
  player.wire().delayReply("Chong", 3);
  player.tap("btnGoods0").tapAt(tree).wait(4);
  EXPECT_EQ(player.wire().count("Chong"), 2);
  EXPECT_EQ(player.wire().count("Taoshu"), 0);
}

TEST(DeadEnd, ALateReplyDoesNotFreeTheBarUnderTheChat) {
  auto player = Player::inHub();
  player.tap("Panel_30").wait(1);  // the fox's hint
  player.tap("btnJitan").wait(1).wire().delayReply("Jitan", 4);
  player.tap("btnXianTongqian").tap("btnJitaiClose").tap("btnOpenChat").wait(5);
  EXPECT_FALSE(player.canTap("btnAddTongqian"));
  player.tap("btnCloseChat").tap("btnAddTongqian").waitFor("btnShopClose");
}

}  // namespace
}  // namespace velk
