// The real server program is killed in the middle of its work. VELK_KILLS says how often.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "localserver/Codes.h"
#include "scenario/faults/Chance.h"
#include "support/process/Process.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

// Has to outlast all the purchases of a run, because an order refused for lack of ingots would not
// count as answered.
constexpr int kFortune = 100'000'000;
constexpr int kMostAnswers = 30;

// Server and client are optional because each kill ends them and the next start makes new ones on
// the same folder. The client is declared last, so it is destroyed before the server.
struct Killing : testing::Test {
  // Port 0 lets the system choose a free port, which startAndEnter() reads from the server's
  // output.
  void launch() { server.emplace(std::vector<std::string>{VELK_SERVER, "--port", "0", "--data-dir", folder}); }

  // While it makes, checks or recovers the save.
  void killWhileStarting() {
    launch();
    // share() lies from 0 up to but not including 1, so the blow falls within the time that the
    // last full start took. Before any full start that time is zero, and the kill follows the
    // launch at once.
    std::this_thread::sleep_for(std::chrono::duration_cast<microseconds>(startTime * chance.share()));
    server->stop(SIGKILL);
  }

  void startAndEnter() {
    const auto launched = steady_clock::now();
    launch();
    const std::optional<std::string> port = server->waitForLine("listening on 127.0.0.1:");
    ASSERT_TRUE(port) << server->output();
    startTime = steady_clock::now() - launched;
    client.emplace(connectTcp, std::stoi(*port));
    client->enter(kTestLogin);
  }

  // Gives the number of purchases that were answered, before the blow or by what was then on its way.
  int killWhileSelling(const NetObject& goods) {
    NetClient& link = client->link();
    int answered = 0;
    link.addEventListener(NetEventType::EXTENSION_RESPONSE, [&](const NetEvent& event) {
      answered += event.params->getString("cmd") == "Chong" && event.params->getObject("params")->getInt("code") == 0;
    });
    const NetObjectPtr order = makeObject(
        {{"p", 1}, {"p1", 0}, {"p2", goods.getInt("Id")}, {"p3", goods.getInt("Num")}, {"p4", goods.getInt("Price")}});
    const int fatal = chance.between(1, kMostAnswers);
    const auto deadline = steady_clock::now() + std::chrono::duration<double>(Process::kPatience);
    // A few orders ahead of the answers, so that the server is always busy and yet answers as it goes.
    for (int sent = 0; answered < fatal && steady_clock::now() < deadline; link.processEvents()) {
      // At most three orders are unanswered: three go out at first, and each accepted one releases
      // another.
      for (; sent < answered + 3; ++sent) link.sendExtension("Chong", order);
      std::this_thread::sleep_for(microseconds(50));
    }
    EXPECT_GE(answered, fatal);
    // A random pause below 500 microseconds moves the blow to different points of the server's
    // work.
    std::this_thread::sleep_for(microseconds(chance.below(500)));
    server->stop(SIGKILL);
    while (link.isConnected()) link.processEvents();
    // The listener refers to the local count, so the client has to go before this method returns.
    client.reset();
    return answered;
  }

  std::string folder = testing::TempDir() + "killed";
  Chance chance{firstSeed()};
  steady_clock::duration startTime{};
  std::optional<Process> server;
  std::optional<TestClient> client;
};

TEST_F(Killing, TheSaveOpensAndHoldsEveryPurchaseThatWasAnsweredAndNoHalfOfOne) {
  // The temporary server writes the account into the folder and is gone by the end of the
  // statement, before the real program opens the same save.
  TestServer({.dataDir = folder}).preset(kTestLogin, {.ingots = kFortune, .coins = 0});
  int answered = 0;
  for (int kills = 0;; ++kills) {
    ASSERT_NO_FATAL_FAILURE(startAndEnter());
    const NetObjectPtr goods = client->ask("GetShop", {{"p", 100}})->getArray("Shop1")->at(0);
    // The goods tell how many purchases the save holds: with 10 to a purchase, 30 items mean 3.
    // The ingots must then be short by exactly 3 prices, or one half of a purchase was saved
    // without the other.
    const int bought = client->count(goods->getInt("Item")) / goods->getInt("Num");
    // More may be saved than was answered, since the kill can fall between the saving and the
    // answer.
    ASSERT_GE(bought, answered) << "after kill " << kills;
    ASSERT_EQ(client->count(kIngots), kFortune - bought * goods->getInt("Price")) << "after kill " << kills;
    // Leaving after the checks means that the last kill is checked as well: 8 kills give 9 starts.
    if (kills == settingOr("VELK_KILLS", 8)) break;

    answered = bought + killWhileSelling(*goods);
    if (chance.oneIn(2)) killWhileStarting();
  }
}

TEST_F(Killing, AFirstStartThatIsCutShortLeavesASaveThatOpens) {
  for (int kills = 0; kills < settingOr("VELK_KILLS", 8); ++kills) {
    // A new folder each time, so that the server has to make its save from nothing.
    folder = testing::TempDir() + "new-" + std::to_string(kills);
    killWhileStarting();
    ASSERT_NO_FATAL_FAILURE(startAndEnter());
    EXPECT_EQ(client->codeOf("GetWorld"), RET_OK);
  }
}

}  // namespace
}  // namespace velk::server
