// How another player fares in a crowded room where many more never read, and many speak as fast as the chat relays
// them, all at the same moments, and read all that they are sent: the 99th percentile of the player's world requests,
// and the server's peak memory. Those who never read came first, so that none of them has held bytes for longer
// without a break than the speakers, only older ones. It fails if the player or any speaker is closed.
#include <fmt/core.h>

#include <thread>

#include "localserver/Server.h"
#include "support/Launch.h"
#include "support/PlayerAsks.h"
#include "support/ServerRun.h"
#include "support/Sockets.h"
#include "support/server/Flood.h"

namespace {

using namespace velk;
using namespace velk::server;
using namespace std::chrono_literals;

const Pipeline kDeaf{.connections = 1000};
const Pipeline kSpeakers{.connections = 100,
                         .chat = std::string(500, 'a'),
                         .requests = 100'000'000,
                         .requestsPerSecond = kChatLinesPerSecond,
                         .together = true,
                         .readsReplies = true};
constexpr double kRunMs = 10'000;
// The crowd is in the room and talking before the player starts asking.
constexpr auto kHeadStart = 1s;
constexpr auto kBetweenAsks = 10ms;

std::size_t countOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace

int main() {
  // This program and the server each hold a descriptor for every member.
  const int descriptors = kSpeakers.connections + kDeaf.connections + 100;
  if (!allowDescriptors(descriptors)) return EXIT_FAILURE;
  bool answered = true;
  std::vector<double> replies;
  double peak = 0;
  int speakersClosed = 0;
  {
    const ServerRun server(VELK_SERVER, "crowd");
    TestClient player(connectTcp, server.port());
    player.enter("player");
    const Flood flood(server.port(), {kDeaf, kSpeakers});
    PlayerAsks asks(player);
    const double end = wallTime() + kRunMs;
    std::this_thread::sleep_for(kHeadStart);
    while (answered && wallTime() < end) {
      answered = asks.ask("GetWorld");
      std::this_thread::sleep_for(kBetweenAsks);
    }
    replies = asks.times();
    peak = peakMegabytes(server.id());
    speakersClosed = flood.dropped(1);
    const std::string said = server.output();
    detail("crowd_closed_by_the_server", static_cast<double>(countOf(said, "server: closing")));
  }
  detail("crowd_replies", static_cast<double>(replies.size()));
  detail("crowd_speakers_closed", speakersClosed);
  if (speakersClosed > 0) {
    fmt::print(stderr, "{} of the {} speakers were closed\n", speakersClosed, kSpeakers.connections);
  }
  if (!answered || speakersClosed > 0) return EXIT_FAILURE;
  detail("crowd_median_reply_ms", median(replies));
  report("crowd_reply_ms", percentile99(replies));
  report("crowd_memory_mb", peak);
}
