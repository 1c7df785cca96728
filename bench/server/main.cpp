// What one rankings or friends request costs the server as the accounts pile up.
#include <fmt/core.h>

#include <filesystem>

#include "localserver/Game.h"
#include "support/PlayerAsks.h"

namespace {

using namespace velk;
using namespace velk::server;

constexpr int kSizes[] = {100, 16'500, 100'000};
constexpr int kAccountsPerTransaction = 2000;
// Most accounts that anyone can make never get past the first fight; some play on.
constexpr int kOneInPlaying = 10;

// Requests that are slow enough are timed fewer times.
int runsFor(int accounts) { return accounts > 50'000 ? 5 : 21; }

void addAccounts(TestServer& server, int first, int last) {
  server.transact([&](Game& game) {
    for (int i = first; i < last; ++i) {
      Account& account = game.addAccount(fmt::format("junk{}", i));
      equipNewPlayer(account);
      if (i % kOneInPlaying != 0) continue;
      account.tutorial = Tutorial::finished();
      account.name = fmt::format("Junk {}", i);
      account.level = 1 + i % kMaxLevel;
      account.raidScore = i % 500;
      account.bestFightExp = i % 700;
    }
  });
}

// The program fails if a request goes unanswered.
double millisecondsFor(TestClient& client, const std::string& command, NetEntries params, int runs) {
  PlayerAsks asks(client);
  for (int run = 0; run < runs; ++run) {
    if (!asks.ask(command, params)) std::exit(EXIT_FAILURE);
  }
  return median(asks.times());
}

}  // namespace

int main() {
  std::string folder = std::filesystem::temp_directory_path() / "velk-server-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return EXIT_FAILURE;
  double rankings = 0;
  {
    TestServer server({.dataDir = folder});
    TestClient client(server, {.level = 20, .heroes = {{0, 20, 1}}});
    server.edit(kTestLogin, [](Account& account) { account.raidScore = 250; });
    int accounts = 0;
    for (const int size : kSizes) {
      for (; accounts < size; accounts += kAccountsPerTransaction) {
        addAccounts(server, accounts, std::min(size, accounts + kAccountsPerTransaction));
      }
      rankings = millisecondsFor(client, "Score", {{"p", 0}, {"p1", 0}}, runsFor(size));
      detail(fmt::format("rankings_ms_{}", size), rankings);
      detail(fmt::format("friends_ms_{}", size), millisecondsFor(client, "GetFHeroes", {{"p", 2}}, runsFor(size)));
      detail(fmt::format("fight_ranks_ms_{}", size),
             millisecondsFor(client, "GetFbMonRank", {{"p", 4}}, runsFor(size)));
      detail(fmt::format("name_check_ms_{}", size),
             millisecondsFor(client, "ConName", {{"Name", "Junk\u00a010"}}, runsFor(size)));
    }
  }
  std::filesystem::remove_all(folder);
  report("rankings_ms", rankings);
}
