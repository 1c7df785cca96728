#include "localserver/Server.h"
#include "net/BrevaneServer.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

void say(server::TestClient& client, const std::string& text) {
  client.link().sendPublicMessage(text, makeObject({{"Name", "Pigsy"}}), "The Lobby");
}

TEST(Chat, LinesGoBothWaysAndAnEmptyOneIsNotSent) {
  auto player = inQuietHub();
  const auto other = player.another("other", {.name = "Pigsy"});
  player.tap("btnOpenChat").typeInto("strInput", "Hello 悟空").wait(0.3f).screenshot("chat-typing");
  player.tap("btnSend").waitForText("Wukong:Hello 悟空");
  EXPECT_EQ(other->takeEvent(NetEventType::PUBLIC_MESSAGE)->getString("message"), "Hello 悟空");

  say(*other, "Is it #lunch# yet? 😀");
  player.waitForText("yet? 😀").tap("strInput").wait(0.3f).tap("btnSend").wait(1).screenshot("chat");
  EXPECT_EQ(player.wire().count("chat"), 1);
  EXPECT_EQ(player.widget("paneChat").y(), 0);
}

TEST(Chat, TheLastFortyLinesWaitWhileThePanelIsClosed) {
  auto player = inQuietHub();
  const auto other = player.another("other", {.name = "Pigsy"});
  // At the pace that the server relays.
  for (int line = 1; line <= 41; ++line) {
    say(*other, fmt::format("line {}.", line));
    player.wait(1.0f / server::kChatLinesPerSecond);
  }
  EXPECT_EQ(player.text("nMsgChat"), "41");

  player.tap("btnOpenChat").waitForText("line 41.");
  EXPECT_TRUE(player.sees("line 2."));
  EXPECT_FALSE(player.sees("line 1."));

  // Closed while it is lifted, it comes back in its place.
  player.tap("strInput").wait(0.3f).tap("btnCloseChat").waitGone("paneChat").tap("btnOpenChat").waitForText("line 41.");
  EXPECT_EQ(player.widget("paneChat").y(), 0);
}

// Before the hub is built, and while it waits for a list: the badge counts those lines as soon as it can be seen.
TEST(Chat, LinesThatCameWhileTheHubCouldNotShowThemLightTheBadge) {
  const auto hear = [](Player& player, const std::string& text) {
    player.wire().push(
        {Message::Kind::PublicMessage, makeObject({{"message", text}, {"data", makeObject({{"Name", "Pigsy"}})}})});
  };
  auto player = Player::launch();
  player.server().preset(Player::kLogin, {.level = 5, .progress = 101});
  const auto chatBeforeHub = [] {
    const Screens& screens = BrevaneServer::getSingleton().screens();
    return !screens.mChat.expired() && screens.mWorld.expired();
  };
  hear(player.waitUntil(chatBeforeHub), "I'll come along 🐒");
  dismissHint(player.step(2).waitForHub());
  EXPECT_EQ(player.text("nMsgChat"), "1");

  player.tap("btnFuben").tap("btnJqFbIndex1").waitFor("btnUiWorldFbBack");
  hear(player, "Wait for me!");
  player.wait(0.5f).tap("btnUiWorldFbBack").wait(0.5f);
  closeIntoHub(player, "btnWorldFbClose");
  EXPECT_EQ(player.screenshot("chat-badge").text("nMsgChat"), "2");
  player.tap("btnOpenChat").waitForText("Wait for me!").wait(1).screenshot("chat-monkey");
}

}  // namespace
}  // namespace velk
