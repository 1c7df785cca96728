// How long a new player's login takes while the door is crowded with connections that never log in, some of them each
// holding all but the last byte of a frame of the longest kind; and the server's peak memory meanwhile. It fails if a
// player is closed or not let in.
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/link/Wire.h"
#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/ServerRun.h"
#include "support/Sockets.h"
#include "support/server/TestClient.h"

namespace {

using namespace velk;
using namespace velk::server;
using namespace std::chrono_literals;

constexpr int kStrangers = 1000;
constexpr int kOneInHolding = 5;
constexpr int kPlayers = 5;
// However slowly the server takes the frames.
constexpr double kLongestPourMs = 20'000;
// For the server to take in what it is given, where it takes it all.
constexpr auto kAfterwards = 2s;

// The length of the longest frame, and all of it but the last byte.
std::string heldFrame() {
  std::string bytes(4 + kMaxFrameBytes - 1, 'x');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(kMaxFrameBytes >> (8 * (3 - i)));
  bytes[4] = static_cast<char>(Message::Kind::Login);
  return bytes;
}

}  // namespace

int main() {
  // This program and the server each hold a descriptor for every stranger.
  constexpr int kDescriptors = kStrangers + 100;
  if (!allowDescriptors(kDescriptors)) return EXIT_FAILURE;
  std::vector<double> logins;
  double peak = 0;
  {
    const ServerRun server(VELK_SERVER, "door");
    std::vector<int> strangers;
    std::vector<int> holders;
    for (int i = 0; i < kStrangers; ++i) {
      strangers.push_back(connectTo(server.port()));
      if (strangers.back() < 0) {
        fmt::print(stderr, "Cannot connect stranger {}\n", i);
        return EXIT_FAILURE;
      }
      if (i % kOneInHolding == 0) holders.push_back(strangers.back());
    }
    pour(holders, heldFrame(), kLongestPourMs);

    for (int player = 0; player < kPlayers; ++player) {
      const double start = wallTime();
      TestClient client(connectTcp, server.port());
      if (!client.enter(fmt::format("player{}", player))) {
        fmt::print(stderr, "Player {} was closed, or not let in, after {} logins\n", player, logins.size());
        return EXIT_FAILURE;
      }
      logins.push_back(wallTime() - start);
    }
    std::this_thread::sleep_for(kAfterwards);
    peak = peakMegabytes(server.id());
    for (const int socket : strangers) close(socket);
  }
  detail("door_median_login_ms", median(logins));
  report("door_login_ms", *std::ranges::max_element(logins));
  report("door_memory_mb", peak);
}
