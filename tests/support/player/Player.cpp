/*
 * Drives one app through a stage and a finger, on a fixed clock and in a fresh data folder, and
 * ends the test at the first step that cannot be done. The state owns the surroundings, server,
 * wiretap and app, and a launch builds the app anew on top of the rest. Steps on a named widget go
 * through `reach`, which waits for it to settle, and waits go through `await`. Both end in
 * `giveUp` on failure, which takes a picture, reports and throws. Clock, folder and host belong to
 * the process, so two players must not overlap.
 */
#include "support/player/Player.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/Application.h"
#include "core/CPrintText.h"
#include "localserver/TcpServer.h"
#include "net/BrevaneServer.h"
#include "platform/base/Assets.h"
#include "platform/base/Clock.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/Widget.h"
#include "platform/host/Host.h"
#include "support/player/RecordingHost.h"

namespace velk {
namespace {

// Long enough for any panel's "In".
constexpr float kSettleSeconds = 1;
constexpr std::size_t kRequestsInReport = 8;

void collectTexts(Node& node, std::vector<std::string>& texts) {
  // A hidden node hides its whole subtree. A `CPrintText` answers for its children too, so they
  // are not visited.
  if (!node.isShown()) return;
  if (const auto* typed = dynamic_cast<CPrintText*>(&node)) return texts.push_back(typed->text());
  if (const auto* label = dynamic_cast<Label*>(&node)) texts.push_back(label->text());
  if (auto* widget = dynamic_cast<Widget*>(&node); widget && widget->caption()) texts.push_back(Ui(widget).text());
  for (const auto& child : node.children()) collectTexts(*child, texts);
}

// An outline's copies count once.
std::vector<std::string> textsOnScreen() {
  std::vector<std::string> texts;
  collectTexts(*Director::get().scene(), texts);
  // Empty texts go first, so that equal ones on either side of them become neighbours: `unique`
  // merges neighbours alone. "5", "", "5" becomes a single "5", while "5", "7", "5" stays as it
  // is.
  std::erase(texts, "");
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

std::vector<std::string> touchableNames() {
  std::vector<std::string> names;
  for (const auto& spot : Finger::touchable()) names.push_back(spot.widget.name().empty() ? "?" : spot.widget.name());
  return names;
}

std::string currentTestName() {
  // Null while no test is running, for instance in a suite's set-up.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? test->name() : "player";
  // Parameterized tests have names such as "Plays/3", and the slash would make a folder of the
  // picture's path.
  std::ranges::replace(name, '/', '-');
  return name;
}

// The process's clock, data folder and host, for as long as a player lives.
struct Surroundings {
  Surroundings() {
    // Replaces the X's in place, so `folder` holds the real name from here on. Members are
    // initialized before this body runs, whatever their place in the struct.
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
    Assets::setWritableDir(folder);
    Clock::fix(Player::kStartMs);
    installRecordingHost(Player::kLogin, hostCalls);
  }

  ~Surroundings() {
    Host::install(nullptr, nullptr);
    Clock::release();
    std::filesystem::remove_all(folder);
  }

  std::string folder = testing::TempDir() + "velk-player-XXXXXX";
  std::vector<std::string> hostCalls;
};

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the app goes
// while the stage, wire and server that it uses are still there, and the data folder is removed
// after the servers.
struct Player::State {
  explicit State(Setup given) : setup(std::move(given)) {
    if (!setup.overTcp) inProcess.emplace(setup.server);
    for (const auto& [login, preset] : setup.accounts) {
      // A temporary server in the same folder, gone at the end of the statement, and so before the
      // TCP server starts there.
      server::TestServer({.dataDir = surroundings.folder}).preset(login, preset);
    }
    stage.beforeEachFrame([this] { passTime(); });
  }

  void launch() {
    // The old app must be gone before its server is replaced. The folder and the in-process server
    // stay, which is what lets a relaunch find the same save.
    app.reset();
    if (setup.overTcp) restartTcpServer();
    app.emplace(setup.net, wire.around(inProcess ? inProcess->connector() : connectTcp));
  }

  void restartTcpServer() {
    // Stops the old server first, so that two of them do not work on one save.
    tcp.reset();
    setup.server.dataDir = surroundings.folder;
    // Port 0 lets the system pick a free one. The app learns it from `loginPort`, so this has to
    // run before the app is built.
    setup.server.port = 0;
    server::TcpServer::Failure failure;
    tcp = server::TcpServer::start(setup.server, failure);
    if (!tcp) throw std::runtime_error(failure.reason);
    setup.net.loginPort = tcp->port();
  }

  void passTime() {
    // Takes the difference of two rounded times instead of rounding each frame, so no error adds
    // up. At 60 frames per second the steps would be 16, 17 and 17 ms, 50 in all for three frames.
    const auto msAt = [](std::int64_t frame) { return frame * 1000 / kFramesPerSecond; };
    const std::int64_t ms = msAt(frames + 1) - msAt(frames);
    ++frames;
    Clock::advance(ms);
    // Sockets work in real time, so over TCP the stepped clock must not run ahead of it.
    if (tcp) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

  Setup setup;
  Surroundings surroundings;
  std::optional<server::TestServer> inProcess;
  std::unique_ptr<server::TcpServer> tcp;
  Wiretap wire;
  Stage stage;
  Finger finger{stage};
  std::optional<Application> app;
  std::int64_t frames = 0;
};

Player::Player(std::unique_ptr<State> state) : mState(std::move(state)) { mState->launch(); }

Player::Player(Player&&) noexcept = default;

Player::~Player() = default;

Player Player::launch() { return launch({}); }

Player Player::launch(Setup setup) { return Player(std::make_unique<State>(std::move(setup))); }

// The steps return a reference, and a player can be moved but not copied, hence the `std::move`.
Player Player::newAccount() { return std::move(launch().enterRoom()); }

Player Player::withAccount(const server::Preset& preset) {
  Player player = launch();
  // No frame has run yet, so the account exists before the app can log in.
  player.server().preset(kLogin, preset);
  return std::move(player.enterRoom());
}

Player Player::inHub(const server::Preset& preset) { return std::move(withAccount(preset).waitForHub()); }

Player& Player::enterRoom(Where where) {
  const auto pastTitle = [this] { return user().mGameStat > GAME_STAT_ENTER_GAME; };
  // Either way out will do, as the app may pass the title screen by itself. The button is tapped
  // just if it has not.
  await([&] { return pastTitle() || canTap("btnQuickStart"); }, kPatience, "the server list", where);
  if (!pastTitle()) tap("btnQuickStart", where);
  return await(pastTitle, kPatience, "the room", where).step();
}

Player& Player::waitForHub(Where where) {
  const auto built = [] {
    const auto hub = BrevaneServer::getSingleton().screens().mWorld.lock();
    // The hub's object exists before its content does, so its state must have left
    // `WORLD_STAT_CREATED` too. The wait after that lets the panels slide in.
    return hub && hub->GetStat() != WORLD_STAT_CREATED;
  };
  return await(built, kPatience, "the hub", where).wait(kSettleSeconds);
}

Player& Player::relaunch() {
  mState->launch();
  return *this;
}

Vec2 Player::reach(const Target& target, Where where) {
  std::optional<Vec2> before;
  const auto restsWithinReach = [&] {
    const Vec2 now = target.find().worldBounds().center();
    // Stores the new middle and compares it with the one from the check before. The first check
    // fails, as there is nothing to compare with, so a widget needs two equal positions in a row.
    return std::exchange(before, now) == now && canTap(target);
  };
  if (!stage().waitUntil(restsWithinReach, kSettleSeconds)) {
    // Either it never rests, or it lies further down a list, or it has yet to come.
    for (float waited = kSettleSeconds; !canTap(target) && waited < kPatience; waited += kSettleSeconds) {
      if (shown(target) && target.find().touch()) finger().scrollTo(target);
      stage().waitUntil(restsWithinReach, kSettleSeconds);
    }
  }
  if (!canTap(target)) giveUp(fmt::format("Cannot touch \"{}\": {}", target.path(), Finger::obstacle(target)), where);
  // Has a value, because `canTap` has just found a point and no frame has passed since.
  return *finger().reach(target);
}

Player& Player::tap(const Target& target, Where where) { return tapAt(reach(target, where)); }

Player& Player::hold(const Target& target, float seconds, Where where) {
  const Vec2 point = reach(target, where);
  stage().touchDown(point).wait(seconds).touchUp(point).step();
  return *this;
}

Player& Player::drag(const Target& target, Vec2 by, Where where) {
  const Vec2 from = reach(target, where);
  return drag(from, from + by);
}

Player& Player::dragOnto(const Target& target, const Target& destination, Where where) {
  const Vec2 from = reach(target, where);
  // Looked up after `reach`, since scrolling to the target may have moved the destination.
  return drag(from, widget(destination, where).worldBounds().center());
}

Player& Player::typeInto(const Target& field, std::string_view text, Where where) {
  // Called for its waiting. The finger then finds the point again for its own tap.
  reach(field, where);
  finger().type(field, text);
  return step();
}

Player& Player::tapAt(Vec2 point) {
  stage().tap(point);
  return *this;
}

Player& Player::drag(Vec2 from, Vec2 to) {
  stage().drag(from, to);
  return *this;
}

Player& Player::type(std::string_view text) {
  stage().type(text);
  return step();
}

Player& Player::press(Key key) {
  stage().press(key);
  return step();
}

Player& Player::step(int frames) {
  stage().step(frames);
  return *this;
}

Player& Player::wait(float seconds) {
  stage().wait(seconds);
  return *this;
}

Player& Player::waitFor(const Target& target, float seconds, Where where) {
  return await([&] { return shown(target); }, seconds, fmt::format("\"{}\" to show", target.path()), where);
}

Player& Player::waitGone(const Target& target, float seconds, Where where) {
  return await([&] { return !shown(target); }, seconds, fmt::format("\"{}\" to go", target.path()), where);
}

Player& Player::waitForText(std::string_view part, float seconds, Where where) {
  return await([&] { return sees(part); }, seconds, fmt::format("the text \"{}\"", part), where);
}

Player& Player::waitForState(GameStat state, float seconds, Where where) {
  return await([&] { return user().mGameStat == state; }, seconds, fmt::format("game state {}", int{state}), where);
}

Player& Player::waitUntil(const Condition& condition, float seconds, Where where) {
  return await(condition, seconds, "the condition", where);
}

Player& Player::await(const Condition& condition, float seconds, const std::string& what, Where where) {
  // Does not return, so the next step of a chain can rely on the condition having held.
  if (!stage().waitUntil(condition, seconds)) giveUp(fmt::format("Waited {} s in vain for {}", seconds, what), where);
  return *this;
}

Player& Player::skip(double seconds) {
  // The frame count stays as it is, so the rhythm of `passTime` is not disturbed.
  Clock::advance(static_cast<std::int64_t>(seconds * 1000));
  return *this;
}

Player& Player::toBackground() {
  mState->app->enterBackground();
  return *this;
}

Player& Player::toForeground() {
  mState->app->enterForeground();
  return *this;
}

Ui Player::widget(const Target& target, Where where) const {
  const Ui found = target.find();
  if (!found) giveUp(fmt::format("There is no widget \"{}\"", target.path()), where);
  return found;
}

std::string Player::text(const Target& target, Where where) const {
  // A missing widget is not shown either, so this covers both cases, and the obstacle tells them
  // apart.
  if (!shown(target)) giveUp(fmt::format("Cannot read \"{}\": {}", target.path(), Finger::obstacle(target)), where);
  return target.find().text();
}

bool Player::sees(std::string_view part) const {
  // Searches one text at a time: a sentence split over two labels is not found as a whole.
  return std::ranges::any_of(textsOnScreen(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

Player& Player::screenshot(const std::string& name) {
  stage().screenshot(name);
  return *this;
}

CUserData& Player::user() const { return mState->app->userData(); }

Stage& Player::stage() const { return mState->stage; }

Finger& Player::finger() const { return mState->finger; }

Wiretap& Player::wire() const { return mState->wire; }

// Over TCP there is no in-process server, and `value` throws.
server::TestServer& Player::server() const { return mState->inProcess.value(); }

std::unique_ptr<server::TestClient> Player::another(const std::string& login, const server::Preset& preset) const {
  return std::make_unique<server::TestClient>(server(), preset, login);
}

const std::vector<std::string>& Player::hostCalls() const { return mState->surroundings.hostCalls; }

void Player::giveUp(const std::string& what, Where where) const {
  const std::string picture = "failed-" + currentTestName();
  stage().screenshot(picture);
  std::vector<std::string> requests = wire().commands();
  // Keeps the last eight: of 11 requests the first three go, of five none.
  requests.erase(requests.begin(), requests.end() - std::min(requests.size(), kRequestsInReport));
  const std::string report = fmt::format(
      "{}\n  game state {}, teach step {}{}\n  last requests: {}\n  touchable: {}\n  texts: {}\n  picture: "
      "shots/{}.png",
      what, user().mGameStat, user().GetTeachStep(), user().mSvrWait ? ", waiting for a reply" : "",
      fmt::join(requests, " "), fmt::join(touchableNames(), " "), fmt::join(textsOnScreen(), " | "), picture);

  // Reported at the line of the test that asked for the step, not at this one.
  ADD_FAILURE_AT(where.file, where.line) << report;
  // GoogleTest takes this for a failure that has been reported, and goes on to the next test.
  throw testing::AssertionException({testing::TestPartResult::kFatalFailure, where.file, where.line, report.c_str()});
}

}  // namespace velk
