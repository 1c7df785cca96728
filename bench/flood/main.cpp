// How another player fares while the server is flooded: some connections pipeline world requests and never read the
// replies, others pipeline rankings. The 99th percentile of the player's world requests, and the server's peak memory.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <thread>

#include "localserver/Codes.h"
#include "platform/link/Wire.h"
#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/process/Process.h"
#include "support/server/TestClient.h"

namespace {

using namespace velk;
using namespace velk::server;
using namespace std::chrono_literals;
using Kind = Message::Kind;

constexpr int kFlooders = 40;
constexpr int kRankers = 10;
// Enough that the replies of each would pass any fair share of memory.
constexpr int kRequestsPerFlooder = 20'000;
// A ranker never runs dry: it sends another batch whenever the last has gone out.
constexpr int kRankingsPerBatch = 200;
constexpr int kAsks = 300;
constexpr auto kBetweenAsks = 10ms;
// The flood is under way before the player starts, and the run has an end however slow the replies are.
constexpr auto kHeadStart = 1s;
constexpr auto kLongestRun = 20s;

void fail(const std::string& why) {
  fmt::print(stderr, "{}\n", why);
  std::exit(EXIT_FAILURE);
}

std::string request(const std::string& command, NetEntries params = {}) {
  return encodeFrame({Kind::Extension, makeObject({{"cmd", command}, {"params", makeObject(params)}, {"room", ""}})});
}

// Login, roles and room, sent at once, as a client may.
std::string entering(const std::string& login) {
  const NetObjectPtr body = makeObject({{"user", login},
                                        {"password", derivePassword(kClientVersion, kDefaultPasswordInfix, login)},
                                        {"zone", kZoneName},
                                        {"params", makeObject({{"Ver", kClientVersion}})}});
  return encodeFrame({Kind::Login, body}) + request("RecvRoles", {{"p", kServerId}}) +
         request("joinRoom", {{"RoleIndex", 0}});
}

// A connection that writes whatever the kernel takes and never waits. Only a ranker reads what comes back.
struct Flood {
  int socket = -1;
  bool reads = false;
  std::string outgoing;
  std::size_t sent = 0;
};

int connectTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) fail("Cannot reach the server");
  fcntl(socket, F_SETFL, O_NONBLOCK);
  return socket;
}

std::vector<Flood> openFloods(int port) {
  std::vector<Flood> floods;
  for (int i = 0; i < kFlooders + kRankers; ++i) {
    Flood& flood = floods.emplace_back(Flood{.socket = connectTo(port), .reads = i >= kFlooders});
    flood.outgoing = entering(fmt::format("flood{}", i));
    if (flood.reads) continue;
    const std::string world = request("GetWorld");
    for (int n = 0; n < kRequestsPerFlooder; ++n) flood.outgoing += world;
  }
  return floods;
}

// Until `stop`. A connection that the server drops is left closed.
void pour(std::vector<Flood>& floods, const std::atomic<bool>& stop) {
  const std::string rankings = [] {
    std::string batch;
    for (int n = 0; n < kRankingsPerBatch; ++n) batch += request("Score", {{"p", 0}, {"p1", 0}});
    return batch;
  }();
  std::vector<pollfd> waits;
  char scratch[65536];
  while (!stop) {
    waits.clear();
    for (Flood& flood : floods) {
      if (flood.reads && flood.sent == flood.outgoing.size()) {
        flood.outgoing = rankings;
        flood.sent = 0;
      }
      const short events = (flood.sent < flood.outgoing.size() ? POLLOUT : 0) | (flood.reads ? POLLIN : 0);
      waits.push_back({.fd = flood.socket, .events = events});
    }
    poll(waits.data(), waits.size(), 10);
    for (std::size_t i = 0; i < floods.size(); ++i) {
      Flood& flood = floods[i];
      if (flood.socket < 0) continue;
      bool dropped = waits[i].revents & (POLLERR | POLLHUP);
      if (waits[i].revents & POLLOUT) {
        const ssize_t wrote =
            send(flood.socket, flood.outgoing.data() + flood.sent, flood.outgoing.size() - flood.sent, MSG_NOSIGNAL);
        if (wrote > 0) flood.sent += static_cast<std::size_t>(wrote);
        dropped |= wrote < 0 && errno != EAGAIN;
      }
      if (waits[i].revents & POLLIN) dropped |= recv(flood.socket, scratch, sizeof scratch, 0) == 0;
      if (dropped) close(std::exchange(flood.socket, -1));
    }
  }
  for (Flood& flood : floods) {
    if (flood.socket >= 0) close(flood.socket);
  }
}

double percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values[(values.size() - 1) * 99 / 100];
}

}  // namespace

int main() {
  std::string folder = std::filesystem::temp_directory_path() / "velk-flood-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return EXIT_FAILURE;
  std::vector<double> replies;
  double peak = 0;
  int dropped = 0;
  {
    Process server({VELK_SERVER, "--port", "0", "--data-dir", folder});
    const std::optional<std::string> port = server.waitForLine(fmt::format("listening on {}:", kLoopback));
    if (!port) fail("The server did not start:\n" + server.output());

    TestClient player(connectTcp, std::stoi(*port));
    player.enter("player");
    std::vector<Flood> floods = openFloods(std::stoi(*port));
    std::atomic<bool> stop = false;
    std::thread pouring([&] { pour(floods, stop); });

    std::this_thread::sleep_for(kHeadStart);
    const double end = wallTime() + std::chrono::duration<double, std::milli>(kLongestRun).count();
    while (replies.size() < kAsks && wallTime() < end) {
      const double start = wallTime();
      player.ask("GetWorld");
      replies.push_back(wallTime() - start);
      std::this_thread::sleep_for(kBetweenAsks);
    }
    peak = peakMegabytes(server.id());
    stop = true;
    pouring.join();
    dropped = static_cast<int>(std::ranges::count(floods, -1, &Flood::socket));
  }
  std::filesystem::remove_all(folder);
  detail("flood_replies", static_cast<double>(replies.size()));
  detail("flood_median_reply_ms", median(replies));
  detail("flood_dropped_connections", dropped);
  report("flood_reply_ms", percentile99(replies));
  report("flood_memory_mb", peak);
}
