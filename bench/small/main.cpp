// How a player fares among connections that have logged in and each hold the start of a frame that they never finish,
// less than any of the common replies, and together more than the server lets all connections hold: the 99th
// percentile of the player's world requests, and the server's peak memory. It fails if the player is closed.
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/link/Wire.h"
#include "support/Launch.h"
#include "support/PlayerAsks.h"
#include "support/ServerRun.h"
#include "support/Sockets.h"
#include "support/server/Flood.h"

namespace {

using namespace velk;
using namespace velk::server;
using namespace std::chrono_literals;

constexpr int kHolders = 11'400;
constexpr std::size_t kHeldBytes = 3000;
// For the server to answer a login.
constexpr int kLoginPatienceMs = 10'000;
constexpr double kRunMs = 10'000;
constexpr auto kBetweenAsks = 10ms;

// A world request of which only the start is ever sent.
std::string startOfFrame() {
  const NetObjectPtr params = makeObject({{"pad", std::string(2 * kHeldBytes, 'x')}});
  const std::string frame =
      encodeFrame({Message::Kind::Extension, makeObject({{"cmd", "GetWorld"}, {"params", params}, {"room", ""}})});
  return frame.substr(0, kHeldBytes);
}

// Logs in and sends the start of the frame with the login; once the login is answered, the server holds that start.
int hold(int port, int number, const std::string& held) {
  const int socket = connectTo(port);
  const std::string bytes = loginFrame(fmt::format("small{}", number)) + held;
  pollfd answer{.fd = socket, .events = POLLIN};
  if (socket < 0 || send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()) ||
      poll(&answer, 1, kLoginPatienceMs) != 1) {
    fmt::print(stderr, "Connection {} cannot log in\n", number);
    std::exit(EXIT_FAILURE);
  }
  return socket;
}

}  // namespace

int main() {
  // This program and the server each hold a descriptor for every connection.
  constexpr int kDescriptors = kHolders + 100;
  if (!allowDescriptors(kDescriptors)) return EXIT_FAILURE;
  const std::string held = startOfFrame();
  bool answered = true;
  std::vector<double> replies;
  double peak = 0;
  int closed = 0;
  {
    const ServerRun server(VELK_SERVER, "small");
    TestClient player(connectTcp, server.port());
    player.enter("player");
    std::vector<int> holders;
    for (int number = 0; number < kHolders; ++number) holders.push_back(hold(server.port(), number, held));
    PlayerAsks asks(player);
    const double end = wallTime() + kRunMs;
    while (answered && wallTime() < end) {
      answered = asks.ask("GetWorld");
      std::this_thread::sleep_for(kBetweenAsks);
    }
    replies = asks.times();
    peak = peakMegabytes(server.id());
    closed = closedOf(holders);
    for (const int socket : holders) close(socket);
  }
  detail("small_frames_replies", static_cast<double>(replies.size()));
  detail("small_frames_holders_closed", closed);
  if (!answered) return EXIT_FAILURE;
  report("small_frames_reply_ms", percentile99(replies));
  report("small_frames_memory_mb", peak);
}
