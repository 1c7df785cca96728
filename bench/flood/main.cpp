// How another player fares while the server is flooded: some connections pipeline world requests and never read the
// replies, others pipeline rankings. The 99th percentile of the player's world requests, and the server's peak memory.
// It fails if the player is closed.
#include <thread>

#include "support/Launch.h"
#include "support/PlayerAsks.h"
#include "support/ServerRun.h"
#include "support/server/Flood.h"

namespace {

using namespace velk;
using namespace velk::server;
using namespace std::chrono_literals;

// Enough that the replies of each would pass any fair share of memory.
const Pipeline kUnread{.connections = 40, .command = "GetWorld", .requests = 20'000};
const Pipeline kRankings{.connections = 10,
                         .command = "Score",
                         .params = makeObject({{"p", 0}, {"p1", 0}}),
                         .requests = 1'000'000,
                         .readsReplies = true};
constexpr int kAsks = 300;
constexpr auto kBetweenAsks = 10ms;
// The flood is under way before the player starts, and the run has an end however slow the replies are.
constexpr auto kHeadStart = 1s;
constexpr double kLongestRunMs = 20'000;

}  // namespace

int main() {
  bool answered = true;
  std::vector<double> replies;
  double peak = 0;
  int dropped = 0;
  {
    const ServerRun server(VELK_SERVER, "flood");
    TestClient player(connectTcp, server.port());
    player.enter("player");
    const Flood flood(server.port(), {kUnread, kRankings});
    std::this_thread::sleep_for(kHeadStart);

    PlayerAsks asks(player);
    const double end = wallTime() + kLongestRunMs;
    while (answered && asks.times().size() < kAsks && wallTime() < end) {
      answered = asks.ask("GetWorld");
      std::this_thread::sleep_for(kBetweenAsks);
    }
    replies = asks.times();
    peak = peakMegabytes(server.id());
    dropped = flood.dropped();
  }
  detail("flood_replies", static_cast<double>(replies.size()));
  detail("flood_median_reply_ms", median(replies));
  detail("flood_dropped_connections", dropped);
  if (!answered) return EXIT_FAILURE;
  report("flood_reply_ms", percentile99(replies));
  report("flood_memory_mb", peak);
}
