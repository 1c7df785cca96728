// The real program in a real window, played with the mouse and followed through its debug log.
#include <chrono>
#include <csignal>

#include "localserver/TcpServer.h"
#include "support/player/Player.h"
#include "support/process/Process.h"

namespace velk {
namespace {

// Wider than the game, so that the clicks have the letterbox to cross, and small, so that it is quickly drawn.
constexpr Size kWindow{400, 568};
constexpr float kScale = kWindow.height / kDesignSize.height;
constexpr Vec2 kOpenSky{320, 1000};

struct Landmarks {
  Vec2 startButton;
  Vec2 heroCard;
};

// From a rehearsal without a window, so that the layouts are free to change.
Landmarks findLandmarks() {
  auto player = Player::launch();
  const Vec2 startButton = player.waitFor("btnQuickStart").wait(1).widget("btnQuickStart").worldBounds().center();
  player.enterRoom().tap("paneStory0").waitForState(GAME_STAT_TEACH_FIGHT);
  for (int dialog = 0; dialog < 100 && !player.canTap("paneBtn1"); ++dialog) player.tapAt(kOpenSky).wait(1);
  return {startButton, player.widget("paneBtn1").worldBounds().center()};
}

int freePort() {
  server::TcpServer::Failure failure;
  return server::TcpServer::start({.port = 0}, failure)->port();
}

std::string xdotool(std::vector<std::string> command) {
  command.insert(command.begin(), {"timeout", std::to_string(Process::kPatience), "xdotool"});
  Process tool(command);
  EXPECT_EQ(tool.wait(), 0) << tool.output();
  return tool.waitForLine("").value_or("");
}

std::string pixels(float length) { return std::to_string(static_cast<int>(length)); }

void click(const std::string& window, Vec2 point) {
  const float x = kWindow.width / 2 + (point.x - kDesignSize.width / 2) * kScale;
  xdotool({"mousemove", "--window", window, pixels(x), pixels(kWindow.height - point.y * kScale), "click", "1"});
}

// How long the game takes depends on the machine, so the mouse goes on as an impatient player's would.
bool clickUntil(Process& game, const std::string& line, const std::string& window, std::vector<Vec2> points) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(2 * Process::kPatience);
  for (std::size_t turn = 0; !game.waitForLine(line, 0.2); ++turn) {
    if (!game.isRunning() || std::chrono::steady_clock::now() > deadline) return false;
    click(window, points[turn % points.size()]);
  }
  return true;
}

TEST(RealWindow, TheMousePlaysFromLaunchToTheFirstStrike) {
  if (!Process::isInstalled("Xvfb") || !Process::isInstalled("xdotool")) {
    ASSERT_FALSE(std::getenv("CI")) << "CI needs Xvfb and xdotool";
    GTEST_SKIP() << "Install the packages xvfb and xdotool to play the game in a real window";
  }
  const Landmarks at = findLandmarks();

  // It takes the first free display, and would complain of each taken one before it prints the number.
  Process screen({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset 2>/dev/null"});
  const std::optional<std::string> display = screen.waitForLine("");
  ASSERT_TRUE(display) << "Xvfb did not start";
  setenv("DISPLAY", (":" + *display).c_str(), 1);

  // Under X11, D-Bus and the unloaded GL driver leave blocks behind, the latter with no name to suppress them by. The
  // game's own leaks show in the other tests.
  Process game({"env", "SDL_VIDEODRIVER=x11", "LSAN_OPTIONS=detect_leaks=0", VELK_PROGRAM, "--debug", "--port",
                std::to_string(freePort())});
  const auto stateLine = [](GameStat state) { return fmt::format("Game state {}", int{state}); };
  ASSERT_TRUE(game.waitForLine(stateLine(GAME_STAT_SERVER_SELECT))) << game.output();
  const std::string window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velk$"});
  xdotool({"windowsize", "--sync", window, pixels(kWindow.width), pixels(kWindow.height)});

  ASSERT_TRUE(clickUntil(game, stateLine(GAME_STAT_ENTER_GAME), window, {at.startButton})) << game.output();
  ASSERT_TRUE(clickUntil(game, "Slot 1 is commanded", window, {kOpenSky, at.heroCard})) << game.output();
  EXPECT_TRUE(game.waitForLine("Slot 1 has acted")) << game.output();

  // The window hears of this as it does of its close button.
  EXPECT_EQ(game.stop(SIGTERM), 0) << game.output();
}

}  // namespace
}  // namespace velk
