// How long a new player's login takes while the door is crowded with connections that never log in, some of them each
// holding all but the last byte of a frame of the longest kind; and the server's peak memory meanwhile.
#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "localserver/ServerOptions.h"
#include "platform/link/Wire.h"
#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/ServerRun.h"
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

// This program and the server, which inherits the limit, each hold a descriptor for every stranger.
bool allowDescriptors() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  limit.rlim_cur = limit.rlim_max;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur > kStrangers + 100;
}

int connectTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  if (socket < 0 || connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  return socket;
}

// The length of the longest frame, and all of it but the last byte.
std::string heldFrame() {
  std::string bytes(4 + kMaxFrameBytes - 1, 'x');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(kMaxFrameBytes >> (8 * (3 - i)));
  bytes[4] = static_cast<char>(Message::Kind::Login);
  return bytes;
}

// Until each has sent it all or been closed.
void pour(const std::vector<int>& sockets, const std::string& bytes) {
  std::vector<std::size_t> sent(sockets.size(), 0);
  std::vector<pollfd> waits;
  const double end = wallTime() + kLongestPourMs;
  while (wallTime() < end) {
    waits.clear();
    for (std::size_t i = 0; i < sockets.size(); ++i) {
      if (sent[i] < bytes.size()) waits.push_back({.fd = sockets[i], .events = POLLOUT});
    }
    if (waits.empty()) return;
    poll(waits.data(), waits.size(), 10);
    for (std::size_t i = 0; i < sockets.size(); ++i) {
      if (sent[i] >= bytes.size()) continue;
      const ssize_t wrote =
          send(sockets[i], bytes.data() + sent[i], bytes.size() - sent[i], MSG_NOSIGNAL | MSG_DONTWAIT);
      if (wrote > 0) sent[i] += static_cast<std::size_t>(wrote);
      if (wrote < 0 && errno != EAGAIN) sent[i] = bytes.size();
    }
  }
}

}  // namespace

int main() {
  if (!allowDescriptors()) {
    fmt::print(stderr, "This needs more than {} open files; raise the hard limit.\n", kStrangers + 100);
    return EXIT_FAILURE;
  }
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
    pour(holders, heldFrame());

    for (int player = 0; player < kPlayers; ++player) {
      const double start = wallTime();
      TestClient client(connectTcp, server.port());
      client.enter(fmt::format("player{}", player));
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
