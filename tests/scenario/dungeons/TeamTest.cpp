/*
 * Tests dungeons fought by teams of up to three, whose other members are computer-run or are test
 * clients speaking to the server directly. The player works through the widgets while the clients
 * send GetFbTeam requests, where p chooses the action: 14 lists, 15 founds, 16 joins. Teams live
 * on the server and change by pushes, so many checks turn on what arrives first: a join, a leave,
 * a removal or the start of a fight. Fights run without input and are compared by their result and
 * totals.
 */
#include <gmock/gmock.h>

#include "core/model/Random.h"
#include "localserver/model/Account.h"
#include "support/fighting/Fighting.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

// The fields must stay in the order in which Preset declares them, as designated initializers
// require. Coins start at 0 so that whatever a test counts afterwards was won in the fight.
server::Preset member(std::string name, int heroLevel = 30) {
  return {.level = 9,
          .coins = 0,
          .heroes = {{0, heroLevel, 3}, {2, heroLevel, 1}, {3, heroLevel, 1}},
          .teachStep = kPastAllHints,
          .progress = 200,
          .name = std::move(name)};
}

// Must start in the hub with the panel closed. It ends on the team list of the first dungeon, with
// the player in no team yet.
void openTeamList(Player& player) {
  player.tap("btnFuben").tap("btnWorldFb1").waitForText("Dragon Palace").wait(0.5f).screenshot("team-dungeons");
  player.tap("btnJqFbIndex0").waitFor("btnTeamFbCreate");
}

// Call it only for a client without a team, since asking for the list takes the client out of his
// own. The leader is the first entry of PlayerArray. Names have to be unique, as the first match
// wins, and -1 means that nobody of that name leads a team.
int teamLedBy(server::TestClient& client, const std::string& leader) {
  const NetObjectPtr list = client.ask("GetFbTeam", {{"p", 14}, {"p1", 0}, {"p2", 0}});
  for (const NetObjectPtr& team : GameTools::GetSfsObjects(list, "TeamList")) {
    if (team->getArray("PlayerArray")->at(0)->getString("Name") == leader) return team->getInt("Id");
  }
  return -1;
}

// Team fights play themselves.
std::vector<int> watchFight(Player& player) {
  player.waitForState(GAME_STAT_TEAM_FIGHT);
  const auto fight = fightOnScreen();
  player.waitUntil([&] { return fight->GetStat() == FIGHT_STAT_REPORTED; }, 900);
  // The tally is copied before the fight is left. The result goes first in the vector, so callers
  // can take it with front() or compare whole fights at once.
  const FightTally tally = fight->tally();
  const std::vector outcome{fight->GetResult(), tally.mRound, tally.mHpRemain, tally.mAttackAll, tally.mHpAdd};
  leaveFight(player);
  player.waitForHub();
  return outcome;
}

TEST(TeamDungeons, LeaderIsJoinedByTheComputerAndWinsTheSpoils) {
  auto player = Player::inHub(member("Wukong"));
  openTeamList(player);
  player.tap("btnTeamFbCreate")
      .tap("btnEnterFb")
      .waitForText(player.user().text(TEXT_TEAM_TOO_SMALL))
      .tap("btnAlertOk");
  // The second tap falls into the waiting time started by the first, so only one call goes out to
  // the chat.
  player.tap("btnCallMan").tap("btnCallMan").wait(2.1f);
  EXPECT_EQ(player.wire().count("chat"), 1);
  EXPECT_EQ(player.text("labelCallManWait"), "57");
  player.waitForText("Plum Hermit").wait(4).screenshot("team-array");

  player.wire().refuse("TeamFb", kRefused);
  // The first tap is refused, and the second shows that the leader can still start from the same
  // page.
  player.tap("btnEnterFb").wait(1).tap("btnEnterFb");
  EXPECT_EQ(watchFight(player).front(), FIGHT_RESULT_WIN);
  // Three requests: the refused start, the accepted one and the claim of the spoils. The attempt
  // without a team was stopped by the client and sent none.
  EXPECT_EQ(player.wire().count("TeamFb"), 3);
  EXPECT_GE(player.user().GetItemNum(ITEM_TONGQIAN), 1500);
}

// Nothing is asked of the server while the team waits for its members, however long they take.
TEST(TeamDungeons, ALeaderWaitsForMembersAsLongAsTheyTake) {
  auto player = Player::inHub(member("Wukong"));
  openTeamList(player);
  player.tap("btnTeamFbCreate").waitFor("btnEnterFb").wait(90);
  EXPECT_FALSE(player.shown("btnDisconnectOk"));
  EXPECT_TRUE(player.canTap("btnCallMan"));
}

TEST(TeamDungeons, GuestLeavesByEveryDoorAndIsTakenAlongByAComputerLeader) {
  auto player = Player::inHub(member("Wukong"));
  openTeamList(player);
  player.wait(0.5f).screenshot("team-list").tap("btnJqFbIndex0").waitFor("paneTeamFbWait");
  EXPECT_FALSE(player.shown("btnEnterFb"));
  EXPECT_FALSE(player.shown("btnCallMan"));
  player.tap("btnUiWorldFbBack").waitForText(player.user().text(TEXT_OUT_OF_TEAM)).waitFor("btnTeamFbCreate");

  // Eight seconds give the computer-run leader time to start. If the guest were still seated, he
  // would be pulled from the story page into the fight.
  player.tap("btnJqFbIndex0").waitFor("paneTeamFbWait").tap("btnWorldFb0").wait(8);
  EXPECT_TRUE(player.sees("Burnt Temple"));
  player.tap("btnWorldFb1").waitForText("Dragon Palace").tap("btnJqFbIndex0").waitFor("btnTeamFbCreate");
  player.tap("btnJqFbIndex0").waitFor("paneTeamFbWait").tap("btnWorldFbClose").wait(8);
  EXPECT_EQ(player.user().mGameStat, GAME_STAT_WORLD);

  openTeamList(player);
  // This time the guest stays seated and is taken into the fight without another tap.
  player.tap("btnJqFbIndex0").waitForState(GAME_STAT_TEAM_FIGHT).wait(3).screenshot("team-fight");
  EXPECT_EQ(watchFight(player).front(), FIGHT_RESULT_WIN);
}

// The removal push brings the list back; an answer of the leave's own, here before it, changes nothing.
TEST(TeamDungeons, AnswerToLeavingDoesNotDrawTheTeamAgain) {
  auto player = Player::inHub(member("Wukong"));
  openTeamList(player);
  player.tap("btnJqFbIndex0").waitFor("paneTeamFbWait");
  // The answer is pushed at once and the removal is held back for 1 second, so the look at 0.5
  // seconds falls between the two.
  player.wire().delayReply("SysTeamRemove", 1);
  player.tap("btnUiWorldFbBack").wire().push("GetFbTeam", makeObject({{"code", 0}, {"p", 17}}));
  player.wait(0.5f);
  EXPECT_FALSE(player.shown("paneTeamFbWait"));
  EXPECT_FALSE(player.shown("paneFbBtnArray"));
  player.waitFor("btnTeamFbCreate");
}

// A computer-run leader takes whoever is still seated into his fight.
TEST(TeamDungeons, GuestWhoLeavesBeforeHisJoinIsAnsweredIsNotTakenAlong) {
  for (const char* door : {"btnWorldFb0", "btnWorldFbClose"}) {
    auto player = Player::inHub(member("Wukong"));
    openTeamList(player);
    // Set only now, because the list itself also comes by GetFbTeam and would be delayed too. The
    // join is answered after 2 seconds, when the player has already gone through the door.
    player.wire().delayReply("GetFbTeam", 2);
    player.tap("btnJqFbIndex0").tap(door).wait(8);
    EXPECT_EQ(player.user().mGameStat, GAME_STAT_WORLD) << door;
    // The late answer must also end the wait for the server, not just leave the player in the hub.
    EXPECT_FALSE(player.user().mSvrWait) << door;
  }
}

// The first computer-run leader sits in the middle seat. Once a guest has taken the seat after him and another has left
// the one before, the members are no longer in the places of the seats.
TEST(TeamDungeons, ListShowsTheLeaderOfATeamWithAFreeSeatBeforeHim) {
  auto player = Player::inHub(member("Wukong"));
  auto before = player.another("before", member("Bajie"));
  auto after = player.another("after", member("Wujing"));
  player.tap("btnFuben").tap("btnWorldFb1").waitForText("Dragon Palace");

  // Listing the teams takes the lister out of his own.
  const auto firstTeam = [&] {
    const NetObjectPtr list = before->ask("GetFbTeam", {{"p", 14}, {"p1", 0}});
    return GameTools::GetSfsObject(GameTools::GetSfsArray(list, "TeamList"), 0);
  };
  const NetObjectPtr team = firstTeam();
  ASSERT_TRUE(team);
  const std::string leader = team->getArray("PlayerArray")->at(0)->getString("Name");
  // The order matters: the first to join gets the free seat before the leader, the second the one
  // after him.
  for (auto* guest : {before.get(), after.get()}) {
    ASSERT_EQ(guest->codeOf("GetFbTeam", {{"p", 16}, {"p1", 0}, {"p2", team->getInt("Id")}}), 0);
  }
  // This call is a step of the test and not just a query: listing makes the first guest leave. The
  // seats are then empty, leader, guest, while the members are only leader, guest. The leader's
  // seat number 1 would therefore point at Wujing in the member list.
  const NetObjectPtr left = firstTeam();
  ASSERT_TRUE(left);
  ASSERT_THAT(GameTools::StrToVector(left->getString("Player")),
              testing::ElementsAre(-1, team->getInt("Leader"), testing::Ge(0)));

  // The player opens the list only after the seats are arranged, so it is drawn from that state.
  player.tap("btnJqFbIndex0").waitFor("btnTeamFbCreate");
  EXPECT_EQ(player.text("labelJqFbHeroName"), leader);
}

TEST(TeamDungeons, MemberIsSentBackToTheListWhenTheLeaderGoesOrHealthIsLow) {
  auto player = Player::inHub(member("Wukong"));
  auto leader = player.another("leader", member("Bajie"));
  leader->ask("GetFbTeam", {{"p", 15}, {"p1", 0}});
  openTeamList(player);
  player.tap("btnJqFbIndex0").waitFor("paneTeamFbWait");
  EXPECT_TRUE(player.sees("Bajie"));
  // Destroying the client drops its connection, which breaks up the team it leads.
  leader.reset();
  player.waitForText(player.user().text(TEXT_KICKED)).waitFor("btnTeamFbCreate").wait(1);
  EXPECT_FALSE(player.sees("Bajie"));

  // Spends all but 19 health, one short of the 20 that joining asks for.
  player.server().edit(Player::kLogin, [](server::Account& me) { ASSERT_TRUE(me.spendHealth(me.health - 19)); });
  player.tap("btnJqFbIndex0").waitForText("You need 20 health").waitFor("btnTeamFbCreate");
}

TEST(TeamDungeons, TwoPlayersReachTheSameResultFromOneList) {
  auto player = Player::inHub(member("Wukong", 8));
  auto mate = player.another("mate", member("Bajie", 8));
  openTeamList(player);
  player.tap("btnTeamFbCreate").waitFor("btnEnterFb");
  const int team = teamLedBy(*mate, "Wukong");
  ASSERT_EQ(mate->codeOf("GetFbTeam", {{"p", 16}, {"p1", 0}, {"p2", team}}), 0);
  player.waitForText("Bajie has joined").tap("btnEnterFb");
  const std::vector<int> mine = watchFight(player);

  // The mate's copy, played on this screen with the local generator somewhere else.
  const NetObjectPtr matesFight = mate->takePush("TeamFb");
  ASSERT_TRUE(matesFight);
  // Draws a number only to move the local generator on. The replay must still match in result and
  // in every total, so it cannot depend on where that generator stands.
  GameTools::GetRandNum(2);
  player.wire().push("TeamFb", matesFight);
  EXPECT_EQ(watchFight(player), mine);

  EXPECT_LT(mate->role()->getInt("Hp"), 100);
  EXPECT_EQ(mate->codeOf("TeamFb", {{"p", 1}, {"p1", 1}}), 0);
  const int coins = mate->count(ITEM_TONGQIAN);
  EXPECT_GE(coins, 1500);
  // The spoils can be claimed once: the second claim gets an error code and leaves the coins as
  // they were.
  EXPECT_NE(mate->codeOf("TeamFb", {{"p", 1}, {"p1", 1}}), 0);
  EXPECT_EQ(mate->count(ITEM_TONGQIAN), coins);
}

// The server takes names of up to 18 characters.
TEST(TeamDungeons, LongNamesKeepToTheirOwnPlaces) {
  // Each name has 18 characters, though not 18 bytes: wide Latin letters, full-width Chinese, and
  // a mix with an emoji.
  const std::string names[] = {"WWWWWWWWWWWWWWWWWW", "齐天大圣美猴王孙悟空行者斗战胜佛齐天", "Great Sage 🐒 WWWWW"};
  auto player = Player::inHub(member(names[0]));
  auto mate = player.another("mate", member(names[1]));
  auto third = player.another("third", member(names[2]));
  openTeamList(player);
  player.tap("btnTeamFbCreate").waitFor("btnEnterFb");
  const int team = teamLedBy(*mate, names[0]);
  for (auto* guest : {mate.get(), third.get()}) {
    ASSERT_EQ(guest->codeOf("GetFbTeam", {{"p", 16}, {"p1", 0}, {"p2", team}}), 0);
  }
  // Labels of the same name are numbered from 0, so #2 appears once the third member is seated.
  player.waitUntil([&] { return player.shown("labelHeroName#2"); }).wait(1).screenshot("team-long-names");

  const Ui panel = player.widget("paneHeroes");
  std::vector<Rect> seen;
  for (int i = 0; i < 3; ++i) {
    const Ui name = player.widget(fmt::format("labelHeroName#{}", i));
    expectInside(name, panel);
    // Each name is compared with those before it and stored afterwards, so it never meets itself
    // and the three names make three pairs.
    for (const Rect& other : seen) EXPECT_TRUE(name.worldBounds().intersection(other).empty()) << name.text();
    seen.push_back(name.worldBounds());
  }
}

}  // namespace
}  // namespace velk
