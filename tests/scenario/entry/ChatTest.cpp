#include <span>

#include "core/CPrintText.h"
#include "localserver/Server.h"
#include "net/BrevaneServer.h"
#include "platform/engine/scene/Node.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

void say(server::TestClient& client, const std::string& text) {
  client.link().sendPublicMessage(text, makeObject({{"Name", "Pigsy"}}), "The Lobby");
}

// Straight to the client, as a server that is not ours might send it.
void hearFromElsewhere(Player& player, const std::string& name, std::string_view text) {
  player.wire().push({Message::Kind::PublicMessage,
                      makeObject({{"message", std::string(text)}, {"data", makeObject({{"Name", name}})}})});
}

// What each entry of the log holds, oldest first.
std::vector<std::string> logEntries(const Player& player) {
  std::vector<std::string> entries;
  for (const auto& node : player.widget("paneText").inner().node()->children()) {
    if (const auto* entry = dynamic_cast<const CPrintText*>(node.get())) entries.push_back(entry->text());
  }
  return entries;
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

// Whatever a message holds, it shows as one line after its sender's name: a break or a direction control cannot start
// a line that seems to be somebody else's. Our server cleans what it relays, and the client what it is sent.
TEST(Chat, AMessageIsOneLineFromItsSender) {
  const struct {
    std::string_view sent;
    std::optional<std::string_view> shown;  // none: not shown at all
  } lines[] = {
      {"hi\nCloud Sage: free ingots at the altar", "hi Cloud Sage: free ingots at the altar"},
      {"hi\r\nCloud Sage: me too", "hi  Cloud Sage: me too"},
      {"a\u2028b\u2029c\u0085d\x7f"
       "e\tf\x1b[2Jg",
       "a b c d e f [2Jg"},
      {"\u202eegaS duolC\u202c \u2066x\u2069\u200e\u200f\u061c", " egaS duolC   x    "},
      {"Zoë, 孙悟空 and 👨‍👩‍👧 say <b>#hi#</b> & %s",
       "Zoë, 孙悟空 and 👨‍👩‍👧 say <b>#hi#</b> & %s"},
      {"\r\n\t", std::nullopt},
      {"   ", std::nullopt},
      {"\u3000\u00a0\u2003", std::nullopt},  // blanks of other widths
      {"\u3164\u115f \u1160\uffa0\u2800", std::nullopt},
      {"\u200b\ufeff\u2060\u200d\ufe0f", std::nullopt},  // nothing that draws
      {"\u3000\u200bhi\u3164", "\u3000\u200bhi\u3164"},
      {"bad \xff byte", std::nullopt},
      {"overlong \xc0\xaf", std::nullopt},
  };
  auto player = inQuietHub();
  const auto other = player.another("other", {.name = "Pigsy"});
  player.tap("btnOpenChat");
  say(*other, std::string(lines[0].sent));
  player.waitForText("Pigsy:hi Cloud").wait(3).screenshot("chat-one-line");

  for (const auto& line : std::span(lines).subspan(1)) say(*other, std::string(line.sent));
  std::vector<std::string> expected;
  for (const auto& [sent, shown] : lines) {
    if (shown) expected.push_back("Pigsy:" + std::string(*shown));
  }
  player.wait(1);
  EXPECT_EQ(logEntries(player), expected) << "through our server";

  // The same again, and a name that is cleaned too.
  for (const auto& [sent, shown] : lines) hearFromElsewhere(player, "Pigsy", sent);
  hearFromElsewhere(player, "Cloud Sage\nPigsy", "hi");
  hearFromElsewhere(player, "\n", "hi");
  player.wait(1);
  std::vector<std::string> all = expected;
  all.insert(all.end(), expected.begin(), expected.end());
  all.push_back("Cloud Sage Pigsy:hi");
  EXPECT_EQ(logEntries(player), all) << "from a server that is not ours";
}

}  // namespace
}  // namespace velk
