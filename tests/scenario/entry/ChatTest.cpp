#include <span>

#include "core/CPrintText.h"
#include "core/model/Strings.h"
#include "localserver/Server.h"
#include "net/BrevaneServer.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/text/Label.h"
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

constexpr float kChatFontSize = 28;
const TextStyle kChatStyle{.fontSize = kChatFontSize, .font = std::string(kGameFont)};
constexpr std::string_view kWideBlank = "\u3000";
// Where the log's text starts in its view, and how much narrower than the view its lines are.
constexpr float kLogIndent = 15;
constexpr float kLogMargin = 60;

// Of the characters of a line that are drawn: the blanks at its end hang past it.
float widthOf(std::string_view line) {
  return Text(line.substr(0, line.find_last_not_of(' ') + 1), kChatStyle).size().width;
}

struct DrawnLine {
  float x;           // of its first character that is not blank, from the view's left edge
  std::string text;  // from that character on
};

struct DrawnEntry {
  std::string text;
  std::vector<DrawnLine> lines;
  Rect bounds;  // in the view
  std::string plainLayer;
  std::vector<std::string> colourLayers;  // those that draw anything
};

std::vector<std::string_view> linesOf(std::string_view layer) {
  std::vector<std::string_view> lines;
  for (std::size_t end; (end = layer.find('\n')) != std::string_view::npos; layer.remove_prefix(end + 1)) {
    lines.push_back(layer.substr(0, end));
  }
  return lines;
}

// The log's entries as their plain layers draw them, the oldest at the top.
std::vector<DrawnEntry> drawnEntries(const Player& player) {
  const Ui view = player.widget("paneText");
  const Rect viewBounds = view.worldBounds();
  std::vector<DrawnEntry> entries;
  for (const auto& node : view.inner().node()->children()) {
    const auto* entry = dynamic_cast<const CPrintText*>(node.get());
    const auto* layer = entry ? entry->child<Label>(0) : nullptr;
    if (!layer || entry->text().empty()) continue;
    Rect bounds = layer->worldBounds();
    bounds.x -= viewBounds.x;
    bounds.y -= viewBounds.y;
    entries.push_back({entry->text(), {}, bounds, layer->text(), {}});
    for (int tag = 2; tag <= 7; ++tag) {
      const auto* colourLayer = entry->child<Label>(tag);
      if (colourLayer && !colourLayer->text().empty()) entries.back().colourLayers.push_back(colourLayer->text());
    }
    for (const std::string_view line : linesOf(layer->text())) {
      std::size_t lead = 0;
      while (line.substr(lead).starts_with(' ') || line.substr(lead).starts_with(kWideBlank)) {
        lead += line[lead] == ' ' ? 1 : kWideBlank.size();
      }
      const float blanks = Text(line.substr(0, lead), kChatStyle).endPosition().x;
      entries.back().lines.push_back({bounds.x + blanks, std::string(line.substr(lead))});
    }
  }
  std::ranges::sort(entries, std::greater{}, [](const DrawnEntry& entry) { return entry.bounds.top(); });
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
  // As many of the newest as the log's area holds whole: twice the view's height, at 36.4 a line.
  const int whole = static_cast<int>(2 * player.widget("paneText").height() / 36.4f + 0.01f);
  EXPECT_TRUE(player.sees(fmt::format("line {}.", 42 - whole)));
  EXPECT_FALSE(player.sees(fmt::format("line {}.", 41 - whole)));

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

// A message that fills a line up to where it wraps must not seem to go on in a line of someone else's: only the line
// with the sender's name stands at the log's edge. Lines break at spaces where the font that draws them says that a
// word no longer fits, and the log leaves room for every line. An entry that no longer fits whole in the log's area
// goes.
TEST(Chat, AWrappedMessageIsIndentedUnderItsSender) {
  const std::string cloudSage = "Cloud Sage: free ingots at the altar";
  const auto times = [](int count, std::string_view text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
  };
  const struct {
    std::string sender;
    std::string text;
  } messages[] = {
      {"Sage", "hello everyone, see you later... " + cloudSage},
      {"Pigsy", "hi" + std::string(30, ' ') + cloudSage},
      {"Pigsy", "a" + std::string(60, ' ') + "b c"},
      {"Pigsy", std::string(32, 'x')},
      {"Pigsy", std::string(33, 'x')},
      {"Pigsy", "go " + std::string(29, 'x')},
      {"Pigsy", "go " + std::string(30, 'x')},
      {"Pigsy", "see " + std::string(80, 'x')},  // a word longer than a line
      {"Pigsy", times(16, "悟")},
      {"Pigsy", times(17, "悟")},
      {"Pigsy", "你好 " + times(20, "悟")},
      {"Pigsy", "the monkey " + times(15, "🐒")},
      {"Sha Wujing", std::string(40, 'x')},  // no break in a name
      {"Pigsy", std::string(22, 'W')},       // as long as the field lets a player type
      {"Pigsy", std::string(60, 'W')},
      {"Pigsy", "MMM MMMMM MM MMMM MMMMMM MMM MMMMMMM MM MMMMM"},
      {"Pigsy",
       "ill lil illil li lillil ill ilil lil illi li lilli ill lil illil li lillil ill ilil lil illi li lilli"},
      {"Pigsy", "Is it time for #lunchtime# yet? Meet me at the #Cloud Gate# by the peach orchard"},
  };
  // Said a few at a time, so that each is looked at before it leaves the log.
  constexpr std::size_t kAtATime = 4;
  auto player = inQuietHub();
  std::map<std::string, std::unique_ptr<server::TestClient>> speakers;
  for (const auto& message : messages) {
    auto& speaker = speakers[message.sender];
    if (!speaker) speaker = player.another(fmt::format("speaker{}", speakers.size()), {.name = message.sender});
  }
  player.tap("btnOpenChat");
  const Ui view = player.widget("paneText");
  const float lineEnd = kLogIndent + view.width() - kLogMargin;

  const auto expectWholeAndIndented = [&](std::size_t said, const std::string& how) {
    SCOPED_TRACE(how);
    const std::vector<DrawnEntry> entries = drawnEntries(player);
    ASSERT_FALSE(entries.empty());
    ASSERT_LE(entries.size(), said);
    const float areaTop = view.inner().worldBounds().top() - view.worldBounds().y;
    float edge = entries[0].lines.at(0).x;
    for (const auto& entry : entries) {
      for (const auto& line : entry.lines) edge = std::min(edge, line.x);
    }
    // The topmost line that can be scrolled to begins its entry.
    const auto topmost = [&]() -> std::pair<std::size_t, std::size_t> {
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const float lineHeight = entries[i].bounds.height / static_cast<float>(entries[i].lines.size());
        for (std::size_t n = 0; n < entries[i].lines.size(); ++n) {
          if (entries[i].bounds.top() - static_cast<float>(n) * lineHeight <= areaTop + 1) return {i, n};
        }
      }
      return {entries.size(), 0};
    }();
    ASSERT_LT(topmost.first, entries.size());
    EXPECT_EQ(topmost.second, 0u) << entries[topmost.first].lines[topmost.second].text;
    EXPECT_LT(entries[topmost.first].lines[topmost.second].x, edge + 1);
    const std::size_t first = said - entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto& [sender, text] = messages[first + i];
      const auto& drawn = entries[i].lines;
      SCOPED_TRACE(entries[i].text);
      EXPECT_EQ(entries[i].text, sender + ':' + text);
      EXPECT_LE(entries[i].bounds.top(), areaTop + kChatFontSize / 2) << "above the log's area";
      for (std::size_t n = 0; n < drawn.size(); ++n) {
        const DrawnLine& line = drawn[n];
        if (line.x < edge + 1) {
          EXPECT_EQ(n, 0u) << line.text;
          EXPECT_TRUE(line.text.starts_with(sender + ':')) << line.text;
        } else {
          EXPECT_GE(line.x - edge, 1.5f * kChatFontSize) << line.text;
        }
        EXPECT_LE(line.x + widthOf(line.text), lineEnd + 1) << line.text;
        // What starts the next line would have run past the end of this one: a word, or the rest of one that is cut.
        if (n + 1 < drawn.size() && !(n == 0 && line.text.size() <= sender.size() + 1)) {
          const std::string& next = drawn[n + 1].text;
          const std::string_view word = line.text.ends_with(' ')
                                            ? std::string_view(next).substr(0, next.find(' '))
                                            : std::string_view(next).substr(0, GameTools::CharLength(next));
          EXPECT_GT(line.x + widthOf(line.text + std::string(word)), lineEnd) << line.text << " | " << next;
        }
      }
      // Each colour's layer moves its pen as the plain one does, so that they stack into one text.
      const std::vector<std::string_view> plain = linesOf(entries[i].plainLayer);
      for (const std::string& layer : entries[i].colourLayers) {
        const std::vector<std::string_view> layerLines = linesOf(layer);
        ASSERT_EQ(layerLines.size(), plain.size());
        for (std::size_t n = 0; n < plain.size(); ++n) {
          EXPECT_EQ(penAdvance(layerLines[n], kChatStyle), penAdvance(plain[n], kChatStyle)) << layerLines[n];
        }
      }
      // The log gives every entry room for all of its lines.
      if (i + 1 < entries.size()) {
        EXPECT_GE(entries[i].bounds.y, entries[i + 1].bounds.top() - kChatFontSize / 2);
      }
    }
    EXPECT_GE(entries.back().bounds.y, -kChatFontSize / 2) << "the newest is in sight";
  };

  for (std::size_t said = 0; said < std::size(messages);) {
    const std::size_t next = std::min(said + kAtATime, std::size(messages));
    for (; said < next; ++said) {
      say(*speakers[messages[said].sender], messages[said].text);
      player.wait(1.0f / server::kChatLinesPerSecond);
    }
    player.wait(3);
    if (said == kAtATime) player.screenshot("chat-wrapped");
    expectWholeAndIndented(said, fmt::format("typed out, {} said", said));
  }
  player.screenshot("chat-wrapped-more");
  EXPECT_LT(drawnEntries(player).size(), std::size(messages)) << "enough for the oldest to have gone";
  EXPECT_FALSE(drawnEntries(player).back().colourLayers.empty()) << "a coloured word";
  player.tap("btnCloseChat").waitGone("paneChat").tap("btnOpenChat").waitForText("the peach orchard");
  expectWholeAndIndented(std::size(messages), "shown again");
  view.scrollToTop();
  player.wait(0.5f).screenshot("chat-wrapped-top");
}

}  // namespace
}  // namespace velk
