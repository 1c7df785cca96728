// What one who speaks as fast as he can costs the server when the room is full of members who never read: the server's
// peak memory.
#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "localserver/ServerOptions.h"
#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/process/Process.h"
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
  std::string folder = std::filesystem::temp_directory_path() / "velk-chat-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return EXIT_FAILURE;
  double peak = 0;
  int dropped = 0;
  {
    Process server({VELK_SERVER, "--port", "0", "--data-dir", folder});
    const std::optional<std::string> port = server.waitForLine(fmt::format("listening on {}:", kLoopback));
    if (!port) {
      fmt::print(stderr, "The server did not start:\n{}\n", server.output());
      return EXIT_FAILURE;
    }
    const Flood flood(std::stoi(*port), {kDeaf, kSpeaker});
    std::this_thread::sleep_for(kRun);
    peak = peakMegabytes(server.id());
    dropped = flood.dropped();
  }
  std::filesystem::remove_all(folder);
  detail("chat_flood_dropped_connections", dropped);
  report("chat_flood_memory_mb", peak);
}
