#include <gtest/gtest.h>

#include <climits>

#include "localserver/model/Account.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

TEST(Heroes, RequestsThatNoPanelSendsChangeNothing) {
  TestServer server;
  TestClient client(
      server, {.level = 4, .ingots = 1439, .heroes = {{0, 3}, {2}, {3}, {6}}, .items = {{22000, 200}, {27000, 9}}});
  int hero = 0;
  int spare = 0;
  server.edit(kTestLogin, [&](Account& account) {
    hero = account.heroes.front().id;
    spare = account.heroes.back().id;
  });
  const auto holdings = [&] {
    const NetObjectPtr role = client.role();
    return makeObject({{"bag", role->getString("BagList")}, {"heroes", role->getArray("HeroList")}})->dump();
  };
  const std::string before = holdings();

  const struct {
    const char* command;
    int p, p1, p2, p3, p4;
  } cases[] = {
      {"XiuXian", 5, hero + 10'000},   // another player's hero
      {"XiuXian", 4, hero, 10001, 1},  // ingots for a peach
      {"XiuXian", 4, hero, 21000, -1},
      {"XiuXian", 4, hero, 21000, INT_MAX},
      {"XiuXian", 6, hero, 4, 3, 0},  // seven points of six
      {"XiuXian", 6, hero, -5, 11, 0},
      {"XiuXian", 9, hero},             // a skill that is still locked
      {"XiuXian", 11, hero, 23},        // not the next slot
      {"XiuXian", 12, hero, 18003, 3},  // a locked slot
      {"XiuXian", 12, hero, 18000, 0},  // a book that is not in the bag
      {"XiuXian", 13, hero, 7},
      {"XiuXian", 14, hero, 27000},   // another element's stone
      {"GetTeam", 10, 3, -1, spare},  // a closed place
      {"GetTeam", 10, 1, -1, hero},   // one hero in two places
      {"GetTeam", 20, 0, INT_MIN},
      {"Qing1", 5},
      {"Qing1", 2},
  };
  for (const auto& [command, p, p1, p2, p3, p4] : cases) {
    EXPECT_NE(client.codeOf(command, {{"p", p}, {"p1", p1}, {"p2", p2}, {"p3", p3}, {"p4", p4}}), 0) << command << p;
  }
  EXPECT_EQ(holdings(), before);
}

}  // namespace
}  // namespace velk::server
