// What one who speaks as fast as he can costs the server when the room is full of members who never read: the server's
// peak memory.
#include <fmt/core.h>

#include <thread>

#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/ServerRun.h"
#include "support/server/Flood.h"

namespace {

using namespace velk;
using namespace velk::server;
using namespace std::chrono_literals;

const Pipeline kDeaf{.connections = 100};
// Lines as long as the server relays, more of them than any run gets through.
const Pipeline kSpeaker{.chat = std::string(500, 'a'), .requests = 100'000'000, .readsReplies = true};
constexpr auto kRun = 10s;

}  // namespace

int main() {
  double peak = 0;
  int dropped = 0;
  {
    const ServerRun server(VELK_SERVER, "chat");
    const Flood flood(server.port(), {kDeaf, kSpeaker});
    std::this_thread::sleep_for(kRun);
    peak = peakMegabytes(server.id());
    dropped = flood.dropped();
  }
  detail("chat_flood_dropped_connections", dropped);
  report("chat_flood_memory_mb", peak);
}
