/*
 * Claims paid orders, the daily sign-in, item uses and deposits through a test client, and checks
 * that each gives its goods once and no more. An order is placed with "Chong" p -2, which returns
 * an Id, and polled with p -3 and that Id. Where the outcome depends on time, the test fixes the
 * clock, moves it by hand and releases it at the end, since the clock is shared by the whole
 * process.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "localserver/Codes.h"
#include "platform/base/Clock.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

TEST(Offers, AnOrderIsCreditedOnceAndOnlyTheFirstBringsTheGift) {
  TestServer server;
  TestClient client(server, Preset{.ingots = 0});
  const auto order = [&](int ingots) {
    return client.ask(
        "Chong", {{"p", -2}, {"p1", 0}, {"p2", ingots}, {"p3", 0}, {"p4", 600}, {"p5", ServerOptions().rechargeToken}});
  };
  // The token is valid and only the amount differs from the orders below, so it is the amount that
  // gets this one refused.
  EXPECT_EQ(order(6000)->getInt("code"), RET_BAD_REQUEST);
  for (int paid = 1; paid <= 2; ++paid) {
    const int id = order(60)->getInt("Id");
    const auto credited = [&](int polledId) { return client.codeOf("Chong", {{"p", -3}, {"p1", polledId}}) == RET_OK; };
    // The first poll of an order is refused and the second succeeds. The poll of a wrong id in
    // between neither credits anything nor spoils the order, and a poll after the credit is
    // refused.
    EXPECT_FALSE(credited(id));
    EXPECT_FALSE(credited(id - 1));
    EXPECT_TRUE(credited(id));
    EXPECT_FALSE(credited(id));
    EXPECT_EQ(client.count(kIngots), 60 * paid);
    // Still 20 after the second order, while the ingots went from 60 to 120.
    EXPECT_EQ(client.count(20031), 20);
  }
}

// The client polls 3 s after the order and every 5 s from then on, if it polls at all.
TEST(Offers, EveryOrderIsCreditedOnceByTheServerWhetherItIsPolledOrNot) {
  Clock::fix(1'800'000'000'000);
  // The process id keeps test processes that run side by side out of each other's save.
  const std::string folder = testing::TempDir() + "velk-orders-" + std::to_string(getpid());
  const auto order = [](TestClient& client) {
    return client
        .ask("Chong", {{"p", -2}, {"p1", 0}, {"p2", 60}, {"p3", 0}, {"p4", 600}, {"p5", ServerOptions().rechargeToken}})
        ->getInt("Id");
  };
  const auto poll = [](TestClient& client, int id) { return client.ask("Chong", {{"p", -3}, {"p1", id}}); };
  // Declared outside the block, because the id is polled again after the first server is gone and
  // a second one has opened the same folder.
  int unpolled = 0;
  {
    TestServer server({.dataDir = folder});
    TestClient client(server, Preset{.ingots = 0});
    order(client);
    const int second = order(client);
    Clock::advance(3000);
    EXPECT_EQ(poll(client, second)->getInt("code"), 600001);
    Clock::advance(5000);
    EXPECT_EQ(poll(client, second)->getString("Num"), "60");
    EXPECT_EQ(client.count(kIngots), 120) << "the order that a second one took the place of";
    EXPECT_EQ(client.count(20031), 20);

    unpolled = order(client);
    server.cutConnections();
  }
  // The order falls due while no server runs, and the next one credits it from the save: 120 + 60
  // = 180.
  Clock::advance(8000);
  TestServer server({.dataDir = folder});
  TestClient client(server);
  EXPECT_EQ(client.count(kIngots), 180);
  // The first poll after the credit still reports the order as paid but adds no ingots. The next
  // is refused.
  const NetObjectPtr late = poll(client, unpolled);
  EXPECT_EQ(late->getInt("code"), RET_OK);
  EXPECT_EQ(late->getString("Id") + ":" + late->getString("Num"), "10001:60");
  EXPECT_EQ(client.count(kIngots), 180);
  EXPECT_NE(poll(client, unpolled)->getInt("code"), RET_OK);
  std::filesystem::remove_all(folder);
  Clock::release();
}

// On a day whose sign-in gift is none of the items below, so that the bag holds one page short of a join after it.
TEST(Offers, NothingIsGivenTwiceOrForTheWrongItem) {
  Clock::fix(1'800'000'000'000);
  TestServer server;
  TestClient client(server, {.ingots = 1000, .items = {{kPeach, 40}, {12000, 19}}});
  // The claim counts days from 0 and qdnd from 1, so today is claimed as today - 1.
  const int today = client.ask("Qiandao", {{"p", -1}})->getInt("qdnd");
  EXPECT_EQ(client.codeOf("Qiandao", {{"p", today - 1}}), RET_OK);
  EXPECT_EQ(client.count(12000), 19);
  for (const int claim : {today - 1, today, -2}) EXPECT_NE(client.codeOf("Qiandao", {{"p", claim}}), RET_OK);

  // Each of the two items is tried with all four uses.
  for (int use = 8; use <= 11; ++use) {
    for (const int item : {kPeach, 12000}) EXPECT_NE(client.codeOf("GetItems", {{"p", use}, {"p1", item}}), RET_OK);
  }
  // Three deposits are accepted, and the fourth is refused.
  for (int deposit = 0; deposit < 3; ++deposit) EXPECT_EQ(client.codeOf("Ju", {{"p", 1}}), RET_OK);
  EXPECT_EQ(client.codeOf("Ju", {{"p", 1}}), 610000);
  EXPECT_EQ(client.role()->getInt("JubaopenCount"), 0);
  Clock::release();
}

}  // namespace
}  // namespace velk::server
