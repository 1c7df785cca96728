// The real program's first launch, with its server, up to the login screen, over a bare window's.
#include <algorithm>
#include <filesystem>

#include "support/FrameBench.h"
#include "support/Launch.h"

namespace {

using namespace velk;

constexpr int kRuns = 21;
// Not the usual one, where a game may be running.
constexpr const char* kPort = "19934";
// Logged in the frame after the one that drew the login screen.
constexpr const char* kCue = "Asking the channel for a login";

double millisecondsToLoginScreen() {
  std::string saves = std::filesystem::temp_directory_path() / "velk-startup-XXXXXX";
  if (!mkdtemp(saves.data())) std::exit(EXIT_FAILURE);
  const Launch launch = launchUntil("velk", {"--debug", "--port", kPort, "--data-dir", saves}, kCue);
  std::filesystem::remove_all(saves);
  return launch.milliseconds;
}

}  // namespace

int main() {
  std::vector<double> game, bare;
  for (int run = 0; run < kRuns; ++run) {
    bare.push_back(launchBareWindow().milliseconds);
    game.push_back(millisecondsToLoginScreen());
  }
  detail("bare_window_ms", median(bare));
  detail("startup_ms", median(game));
  report("startup_ratio", median(game) / median(bare));
}
