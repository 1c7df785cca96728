// How another player fares in a crowded room where many speak as fast as the chat relays them and many more never
// read: the 99th percentile of the player's world requests, and the server's peak memory.
#include <thread>

#include "localserver/Server.h"
#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/ServerRun.h"
#include "support/Sockets.h"
#include "support/server/Flood.h"
#include "support/server/TestClient.h"

namespace {

using namespace velk;
using namespace velk::server;
using namespace std::chrono_literals;

const Pipeline kSpeakers{.connections = 100,
                         .chat = std::string(500, 'a'),
                         .requests = 100'000'000,
                         .requestsPerSecond = kChatLinesPerSecond,
                         .readsReplies = true};
const Pipeline kDeaf{.connections = 1000};
constexpr double kRunMs = 10'000;
// The crowd is in the room and talking before the player starts asking.
constexpr auto kHeadStart = 1s;
constexpr auto kBetweenAsks = 10ms;

}  // namespace

int main() {
  // This program and the server each hold a descriptor for every member.
  const int descriptors = kSpeakers.connections + kDeaf.connections + 100;
  if (!allowDescriptors(descriptors)) return EXIT_FAILURE;
  std::vector<double> replies;
  double peak = 0;
  {
    const ServerRun server(VELK_SERVER, "crowd");
    TestClient player(connectTcp, server.port());
    player.enter("player");
    const Flood flood(server.port(), {kSpeakers, kDeaf});
    const double end = wallTime() + kRunMs;
    std::this_thread::sleep_for(kHeadStart);
    while (wallTime() < end) {
      const double start = wallTime();
      player.ask("GetWorld");
      replies.push_back(wallTime() - start);
      std::this_thread::sleep_for(kBetweenAsks);
    }
    peak = peakMegabytes(server.id());
  }
  detail("crowd_replies", static_cast<double>(replies.size()));
  detail("crowd_median_reply_ms", median(replies));
  report("crowd_reply_ms", percentile99(replies));
  report("crowd_memory_mb", peak);
}
