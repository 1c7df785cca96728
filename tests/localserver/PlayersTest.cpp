// Who a player meets: friends to borrow from, rivals to raid, raiders, team mates, and the rankings.
#include <gmock/gmock.h>

#include "localserver/features/board/Board.h"
#include "platform/base/Clock.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

using testing::ElementsAre;

// Keeps the order of the list, which the tests compare exactly. The list must not be null.
std::vector<std::string> namesIn(const NetArrayPtr& list, const std::string& key = "Name") {
  std::vector<std::string> names;
  for (const NetObjectPtr& entry : *list) names.push_back(entry->getString(key));
  return names;
}

// Beside the computer's players: peers at the same level and two apart on either side, one who has no hero in his
// lineup, and one who is still in the tutorial.
struct PlayersTest : testing::Test {
  PlayersTest() {
    // Members are built before this body runs, so the server already exists when the clock is
    // fixed. From here time passes only where a test advances it.
    Clock::fix(1'800'000'000'000);
    // The scores are written into the account after the preset, and an empty lineup is what makes
    // a player without a leading hero.
    const auto add = [&](const char* login, const Preset& preset, int raidScore, int fightExp, bool leads = true) {
      server.preset(login, preset);
      server.edit(login, [&](Account& account) {
        account.raidScore = raidScore;
        account.bestFightExp = fightExp;
        if (!leads) account.lineup = {};
      });
    };
    add("ann", {.level = 20, .name = "Ann"}, 810, 371);
    add("bob", {.level = 18, .name = "Bob"}, 0, 0);
    add("cid", {.level = 22, .name = "Cid"}, 1260, 900);
    add("dan", {.level = 20, .teachStep = 21, .name = "Dan"}, 5000, 500);
    add("eve", {.level = 21, .name = "Eve"}, 5, 10, false);
    // Shares Ann's best fight of 371, so the rankings also show how a tie is settled: Ann, added
    // earlier, comes first.
    add(kTestLogin, {.level = 20, .health = 1000, .progress = 300, .name = "Me"}, 300, 371);
  }
  // Without this, later tests in the same process would find the clock still standing.
  ~PlayersTest() override { Clock::release(); }

  TestServer server;
};

TEST_F(PlayersTest, FriendsAndRankingsListTheirPlayersInOrder) {
  TestClient me(server);
  // Bob at 18 and Cid at 22 are just near enough to a player of level 20. Dan, still in the
  // tutorial, and Eve, with no lineup, are left out.
  EXPECT_THAT(namesIn(me.ask("GetFHeroes", {{"p", 2}})->getArray("FbFriend")),
              ElementsAre("Jade Archer", "Ann", "Bob", "Cid", "Mist Dancer", "Storm Rider"));

  const NetObjectPtr raids = me.ask("Score", {{"p", 0}, {"p1", 0}});
  // Dan is missing in spite of the highest raid score, 5000, whereas the fight ranking below has
  // him fourth. Bob stands here with a score of 0 but not there with a best fight of 0.
  EXPECT_THAT(namesIn(raids->getArray("List")),
              ElementsAre("Cloud Sage", "Storm Rider", "Cid", "Jade Archer", "Ann", "Mist Dancer", "Me", "Iron Abbot",
                          "Plum Hermit", "Moon Fisher", "Reed Piper", "Little Acorn", "Eve", "Bob"));
  // Counts from 0: six names stand before "Me". fightRankOf below counts from 1 and gives 7 for
  // the seventh place.
  EXPECT_EQ(raids->getInt("HeroPos"), 6);

  const NetObjectPtr fights = me.ask("GetFbMonRank", {{"p", 4}});
  EXPECT_THAT(*fights->findAs<StringArray>("Name"),
              ElementsAre("Cid", "Cloud Sage", "Storm Rider", "Dan", "Jade Archer", "Ann", "Me", "Mist Dancer",
                          "Iron Abbot", "Plum Hermit", "Moon Fisher", "Reed Piper", "Little Acorn", "Eve"));
  server.transact([](Game& game) { EXPECT_EQ(fightRankOf(game, *game.accountOf(kTestLogin)), 7); });
}

TEST_F(PlayersTest, RivalsRaidersAndTeamMatesAreTheNearestInLevel) {
  TestClient me(server);
  std::vector<std::string> rivals;
  for (int raid = 0; raid < 8; ++raid) {
    const NetObjectPtr board = me.ask("playerEnterSz", {{"p", 0}});
    rivals.push_back(board->getString("EnemyName"));
    // Reports the end of the raid, so that the next round asks for a rival afresh.
    me.ask("SzMoveSeqIndex", {{"EnterFb", 3}, {"Type", 0}, {"Obj", makeObject({{"Result", 1}})}});
  }
  // Eve can be raided although her lineup is empty. Dan does not turn up, though he is at the same
  // level as "Me".
  EXPECT_THAT(rivals,
              ElementsAre("Eve", "Jade Archer", "Jade Archer", "Jade Archer", "Jade Archer", "Eve", "Eve", "Ann"));

  // The first call brings no raider. After it, each step of three hours brings one, hence six
  // names for six steps.
  me.ask("GetWorld");
  for (int raid = 0; raid < 6; ++raid) {
    Clock::advance(180 * 60'000);
    me.ask("GetWorld");
  }
  EXPECT_THAT(namesIn(me.ask("Defense", {{"p", 0}})->getArray("List"), "EnemyName"),
              ElementsAre("Jade Archer", "Mist Dancer", "Mist Dancer", "Mist Dancer", "Jade Archer", "Mist Dancer"));

  const NetObjectPtr teams = me.ask("GetFbTeam", {{"p", 14}, {"p1", 1}, {"p2", 0}});
  EXPECT_THAT(namesIn(teams->getArray("TeamList")->at(0)->getArray("PlayerArray")), ElementsAre("Iron Abbot"));
  me.ask("GetFbTeam", {{"p", 15}, {"p1", 1}});
  Clock::advance(6000);
  // Two such pushes have arrived by now. The first is dropped, as only the second has the team of
  // three.
  me.takePush("SysTeamRemove");
  EXPECT_THAT(namesIn(me.takePush("SysTeamRemove")->getArray("PlayerArray")),
              ElementsAre("Me", "Iron Abbot", "Plum Hermit"));

  TestClient novice(server, {.level = 30, .teachStep = 25, .name = "Novice"}, "novice");
  // Cid at 22 is the nearest in level of the players added above, yet a novice at this teach step
  // meets one of the computer's.
  EXPECT_EQ(novice.ask("playerEnterSz", {{"p", 0}})->getString("EnemyName"), "Little Acorn");
}

}  // namespace
}  // namespace velk::server
