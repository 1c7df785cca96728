// Plays the real app with the real pack against the local server, headless and on a stepped clock.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CUserData.h"
#include "net/NetSettings.h"
#include "support/finger/Finger.h"
#include "support/server/TestClient.h"
#include "support/wiretap/Wiretap.h"

namespace velk {

// The line of the test that asked for a step.
struct Where {
  Where(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}
  const char* file;
  int line;
};

// One at a time. A step that cannot be done ends the test: it says what was on the screen and writes
// build/shots/failed-TEST.png. Times are seconds of game time.
//
//   auto player = Player::inHub({.level = 5, .ingots = 1440});
//   player.tap("btnChou").tap("btnQingshen10").waitFor("btnQingshenResultOk");
//   EXPECT_EQ(player.text("labelQingYuanbao"), "0");
class Player {
 public:
  using Condition = std::function<bool()>;

  struct Setup {
    server::ServerOptions server;
    NetSettings net;
    // Real sockets, a save file and real time.
    bool overTcp = false;
    // Over TCP, the accounts that the save starts with, by login.
    std::map<std::string, server::Preset> accounts;
  };

  static constexpr const char* kLogin = server::kTestLogin;
  // Monday 2 March 2026, noon UTC.
  static constexpr std::int64_t kStartMs = 1'772'452'800'000;
  static constexpr float kPatience = 10;

  // Launched, before its first frame: the server and the wire can still be prepared.
  static Player launch();
  static Player launch(Setup setup);
  // In the room, on the first screen that the account leads to.
  static Player newAccount();
  static Player withAccount(const server::Preset& preset);
  // The hub is built and has come to rest.
  static Player inHub(const server::Preset& preset = {});

  Player(Player&&) noexcept;
  ~Player();

  // From the title screen, by its start button if it shows one.
  Player& enterRoom(Where where = {});
  Player& waitForHub(Where where = {});
  // Quits, and launches again with the same save.
  Player& relaunch();
  // The same, and goes on into the room.
  Player& restart(Where where = {}) { return relaunch().enterRoom(where); }

  // These wait until the widget is at rest where a finger can reach it, scrolling to it if need be, and touch it
  // through hit-testing. A target is a name, a path ("paneRow3/btnBuy"), the n-th of a name ("btnBuy#2") or a `Ui`.
  Player& tap(const Target& target, Where where = {});
  Player& hold(const Target& target, float seconds, Where where = {});
  Player& drag(const Target& target, Vec2 by, Where where = {});
  Player& dragOnto(const Target& target, const Target& destination, Where where = {});
  // Replaces what the field holds.
  Player& typeInto(const Target& field, std::string_view text, Where where = {});

  Player& tapAt(Vec2 point);
  Player& drag(Vec2 from, Vec2 to);
  Player& type(std::string_view text);
  Player& press(Key key);

  Player& step(int frames = 1);
  Player& wait(float seconds);
  Player& waitFor(const Target& target, float seconds = kPatience, Where where = {});
  Player& waitGone(const Target& target, float seconds = kPatience, Where where = {});
  Player& waitForText(std::string_view part, float seconds = kPatience, Where where = {});
  Player& waitForState(GameStat state, float seconds = kPatience, Where where = {});
  Player& waitUntil(const Condition& condition, float seconds = kPatience, Where where = {});
  // Moves the wall clock of client and server, without frames.
  Player& skip(double seconds);
  Player& toBackground();
  Player& toForeground();

  // Shown or not.
  Ui widget(const Target& target, Where where = {}) const;
  // Of a widget that is shown.
  std::string text(const Target& target, Where where = {}) const;
  bool shown(const Target& target) const { return Finger::isShown(target); }
  bool canTap(const Target& target) const { return Finger::canTouch(target); }
  // Whether some text on the screen contains this one: a notice, an alert, a dialog line.
  bool sees(std::string_view part) const;
  // Writes build/shots/NAME.png.
  Player& screenshot(const std::string& name);

  CUserData& user() const;
  // Null if the current screen is another.
  template <class Screen>
  Screen* screen() const {
    return user().mGameLayer->child<Screen>(TAG_SCREEN);
  }
  Stage& stage() const;
  Finger& finger() const;
  // What was sent and received, and ways to swap or delay a reply or to cut the connection.
  Wiretap& wire() const;
  // Not over TCP.
  server::TestServer& server() const;
  // Another player in the room, without screens.
  std::unique_ptr<server::TestClient> another(const std::string& login, const server::Preset& preset) const;
  // What the channel SDK and the activity were asked, as "openUrl ADDRESS" or "UmengBuy ITEM COUNT PRICE".
  const std::vector<std::string>& hostCalls() const;

 private:
  struct State;

  explicit Player(std::unique_ptr<State> state);

  Vec2 reach(const Target& target, Where where);
  Player& await(const Condition& condition, float seconds, const std::string& what, Where where);
  [[noreturn]] void giveUp(const std::string& what, Where where) const;

  std::unique_ptr<State> mState;
};

}  // namespace velk
