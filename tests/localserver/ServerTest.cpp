/*
 * Runs a server against test clients and checks logins, the chat room, limits on connections,
 * transactions, timers, regrowing health and purchases. The fixture fixes the clock, so time moves
 * only through Clock::advance and a limit can be tried a millisecond before it and right at it. A
 * client built from the server is logged in at once, while one built from server.connector() is
 * merely connected until it logs in. The transaction test uses a Game of its own in place of the
 * fixture's server.
 */
#include <gmock/gmock.h>

#include "localserver/Commands.h"
#include "localserver/Server.h"
#include "platform/base/Clock.h"
#include "platform/link/Wire.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

using enum NetEventType;

// A record for these tests, used as an account's state, as transient state and as something read
// from an old save. The count starts at 7 and not 0, so that a default that was kept can be told
// from a value that was zeroed.
struct Tally {
  static constexpr char kKey[] = "tally";
  int count = 7;
  std::vector<Hero> heroes;
  VELK_FIELDS(count, heroes)
};

struct ServerTest : testing::Test {
  ServerTest() { Clock::fix(1'800'000'000'000); }
  ~ServerTest() override { Clock::release(); }

  // The address is expected after the error code when a client of another version logs in.
  TestServer server{{.downloadUrl = "https://example.org/velk"}};
};

TEST_F(ServerTest, ALoginIsCheckedForFormVersionAndPassword) {
  const std::string good = derivePassword(kClientVersion, kDefaultPasswordInfix, "ann");
  // Each case has one thing wrong. In the last it is the password: it was derived for "ann" and so
  // does not fit "bob".
  const struct {
    std::string user, password, zone;
    int version;
    std::string error;
  } cases[] = {
      {"", good, kZoneName, kClientVersion, "100004"},
      {"ann", good, "Elsewhere", kClientVersion, "100004"},
      {"ann", good, kZoneName, kClientVersion - 1, "200000,https://example.org/velk"},
      {"bob", good, kZoneName, kClientVersion, "200002"},
  };
  // One connection serves all the cases and the good login after them, so a refusal must leave it
  // open and not logged in.
  TestClient client(server.connector());
  for (const auto& [user, password, zone, version, error] : cases) {
    client.link().sendLogin(user, password, zone, makeObject({{"Ver", version}}));
    EXPECT_EQ(client.takeEvent(LOGIN_ERROR)->getString("errorMessage"), error);
    EXPECT_EQ(client.codeOf("GetSvr"), RET_NOT_LOGGED_IN);
  }

  client.link().sendLogin("ann", good, kZoneName, makeObject({{"Ver", kClientVersion}}));
  EXPECT_TRUE(client.takePush("LOGIN_RET"));
  // The id has to be that of the login. Even after a matching one GetWorld is refused, so these
  // two steps alone do not bring a player into the game.
  EXPECT_EQ(client.codeOf("SdkLogin", {{"userId", "bob"}}), LOGIN_ERR_SDK);
  EXPECT_EQ(client.codeOf("SdkLogin", {{"userId", "ann"}}), RET_OK);
  EXPECT_EQ(client.codeOf("GetWorld"), RET_NOT_LOGGED_IN);
}

TEST_F(ServerTest, ASecondLoginFindsTheRoleAndSendsTheFirstAway) {
  TestClient first(server);
  EXPECT_EQ(first.takePush("RecvRoles")->getInt("New"), 1);
  EXPECT_TRUE(first.takeEvent(ROOM_JOIN));
  const int id = first.role()->getInt("Id");

  TestClient second(server);
  EXPECT_TRUE(first.takeEvent(DISCONNECT));
  // New is 1 for a role just made and 0 for one that was found, and the equal ids show that both
  // logins reached the same account.
  EXPECT_EQ(second.takePush("RecvRoles")->getInt("New"), 0);
  EXPECT_EQ(second.role()->getInt("Id"), id);
  EXPECT_EQ(second.ask("GetSvr")->getInt("LastSvrId"), kServerId);
}

TEST_F(ServerTest, ChatReachesTheRoomUnderTheSendersRealName) {
  TestClient ann(server, {.name = "Ann"}, "ann");
  TestClient bob(server, "bob");
  TestClient outsider(server.connector());
  // The sender claims the name "Buddha" in the data, and the server must put the account's own
  // name in its place.
  ann.link().sendPublicMessage("你好", makeObject({{"Name", "Buddha"}}), "");
  for (TestClient* client : {&ann, &bob}) {
    const NetObjectPtr line = client->takeEvent(PUBLIC_MESSAGE);
    EXPECT_EQ(line->getObject("data")->getString("Name") + line->getString("message"), "Ann你好");
  }
  // A connection without a login is not in the room and hears nothing.
  EXPECT_FALSE(outsider.takeEvent(PUBLIC_MESSAGE));
}

TEST_F(ServerTest, ASpeakerIsHeardAtAFewLinesASecond) {
  TestClient ann(server, "ann");
  TestClient bob(server, "bob");
  // The speaker hears his own lines as well.
  const auto heard = [](TestClient& ear, TestClient& mouth, int lines) {
    for (int line = 0; line < lines; ++line) mouth.link().sendPublicMessage("line", makeObject(), "");
    // Counted before the mouth's own echoes are thrown away. Both queues end up empty, so a later
    // call with the roles swapped does not count old lines.
    int count = 0;
    while (ear.takeEvent(PUBLIC_MESSAGE)) ++count;
    while (mouth.takeEvent(PUBLIC_MESSAGE)) continue;
    return count;
  };
  // Of three bursts sent at once only the first is heard, and the rest are lost rather than
  // delayed. Bob's line after it passes, as each speaker has his own allowance.
  EXPECT_EQ(heard(bob, ann, 3 * kChatBurst), kChatBurst);
  EXPECT_EQ(heard(ann, bob, 1), 1);
  Clock::advance(1000);
  // A second gives back kChatLinesPerSecond lines. After a whole minute the allowance is still no
  // more than one burst.
  EXPECT_EQ(heard(bob, ann, 3 * kChatBurst), kChatLinesPerSecond);
  Clock::advance(60'000);
  EXPECT_EQ(heard(bob, ann, 3 * kChatBurst), kChatBurst);
  // One who keeps to the pace loses nothing.
  for (int line = 0; line < 4 * kChatBurst; ++line) {
    // The allowance is used up at this point, so each line lives on what its own step earns. That
    // is a full line only if kChatLinesPerSecond divides 1000 without a remainder.
    Clock::advance(1000 / kChatLinesPerSecond);
    EXPECT_EQ(heard(bob, ann, 1), 1);
  }
}

TEST_F(ServerTest, AConnectionThatHasNotLoggedInWithinTheGraceIsClosed) {
  TestClient silent(server.connector());
  TestClient refused(server.connector());
  // A refused login does not extend the grace: this connection is closed at the same moment as the
  // silent one.
  refused.link().sendLogin("ann", "wrong", kZoneName, makeObject({{"Ver", kClientVersion}}));
  EXPECT_TRUE(refused.takeEvent(LOGIN_ERROR));
  TestClient player(server.connector());
  // The clock has stood still since all three connected, so this is the last millisecond in which
  // a login counts.
  Clock::advance(kLoginGraceMs - 1);
  player.enter("bob");
  EXPECT_FALSE(silent.takeEvent(CONNECTION_LOST) || refused.takeEvent(CONNECTION_LOST));
  Clock::advance(1);
  EXPECT_TRUE(silent.takeEvent(CONNECTION_LOST));
  EXPECT_TRUE(refused.takeEvent(CONNECTION_LOST));
  // Another full grace passes, to show that the limit no longer applies to a player who is in.
  Clock::advance(kLoginGraceMs);
  EXPECT_FALSE(player.takeEvent(CONNECTION_LOST));
  EXPECT_EQ(player.codeOf("GetWorld"), RET_OK);
}

TEST_F(ServerTest, WhenTooManyWaitToLogInTheOldestMakeRoomAndANewPlayerGetsIn) {
  TestClient ann(server, "ann");
  std::vector<std::unique_ptr<TestClient>> waiting;
  // The <= makes one connection more than may wait; Ann is logged in and does not count. With a
  // limit of 3, four would connect and the first be closed, then Bob's connection would be the
  // fourth again and cost the second its place.
  for (int i = 0; i <= kMostWaitingLogins; ++i) waiting.push_back(std::make_unique<TestClient>(server.connector()));
  TestClient bob(server, "bob");
  EXPECT_TRUE(waiting[0]->takeEvent(CONNECTION_LOST));
  EXPECT_TRUE(waiting[1]->takeEvent(CONNECTION_LOST));
  for (std::size_t i = 2; i < waiting.size(); ++i) EXPECT_FALSE(waiting[i]->takeEvent(CONNECTION_LOST)) << i;
  EXPECT_EQ(ann.codeOf("GetWorld"), RET_OK);
  EXPECT_EQ(bob.codeOf("GetWorld"), RET_OK);
}

// A login of the longest name gets in; before a login, anything longer than such a frame is cut at once, even before
// it has all come.
TEST_F(ServerTest, BeforeTheLoginAFrameMayBeNoLongerThanALogin) {
  const std::string longest(255, 'x');
  const std::string password = derivePassword(kClientVersion, kDefaultPasswordInfix, longest);
  TestClient player(server.connector());
  // Carries every field at its full length, so a limit set too tight for a real login fails here.
  player.link().sendLogin(longest, password, kZoneName,
                          makeObject({{"Ver", kClientVersion}, {"Type", 1}, {"name", longest}, {"pwd", password}}));
  EXPECT_TRUE(player.takePush("LOGIN_RET"));
  // The 64 KiB request gets an answer instead of a closed connection, so the tight limit ends with
  // the accepted login.
  EXPECT_EQ(player.codeOf("GetWorld", {{"pad", std::string(64 << 10, 'x')}}), RET_NOT_LOGGED_IN);

  // Name, password, zone and version are all right, so only the 8 KiB of padding can be the reason
  // for the cut.
  const NetObjectPtr padded = makeObject({{"user", "ann"},
                                          {"password", derivePassword(kClientVersion, kDefaultPasswordInfix, "ann")},
                                          {"zone", kZoneName},
                                          {"params", makeObject({{"Ver", kClientVersion}})},
                                          {"pad", std::string(8 << 10, 'x')}});
  std::string unfinished =
      encodeFrame({Message::Kind::Login, makeObject({{"pad", std::string(kMaxFrameBytes - 20, 'x')}})});
  // Only the first 16 KiB are sent. A server that waited for the end of the frame would never
  // close this connection.
  unfinished.resize(16 << 10);
  for (const std::string& bytes : {encodeFrame({Message::Kind::Login, padded}), unfinished}) {
    // Borrowed from the transport that the client owns, to send bytes that sendLogin would not
    // produce. It is valid only as long as the stranger lives.
    Transport* line = nullptr;
    const Connector connector = server.connector();
    TestClient stranger([&](const std::string& host, int port, Transport::Receiver& receiver) {
      auto transport = connector(host, port, receiver);
      line = transport.get();
      return transport;
    });
    line->send(bytes);
    EXPECT_TRUE(stranger.takeEvent(CONNECTION_LOST));
    EXPECT_FALSE(stranger.takeEvent(LOGIN) || stranger.takeEvent(LOGIN_ERROR));
  }
}

TEST_F(ServerTest, ATransactionThatIsGivenUpLeavesNoTrace) {
  std::string error;
  // With a Game of its own the test can take the pushes and timers itself.
  Game game({}, Store::open("", error));
  // The round that commits has to come first, because it adds the account that the second one
  // looks up.
  for (bool commit : {true, false}) {
    game.transact([&] {
      Account& account = commit ? game.addAccount("ann") : *game.accountOf("ann");
      account.give(kCoins, 5);
      ++account.state<Tally>().count;
      ++game.transient<Tally>().count;
      game.push(account.id, "SysNotice", makeObject());
      game.after(0, [](Game&) {});
      return commit;
    });
  }
  // Had the second round left a trace, there would be 10 coins and counts of 9. This transaction
  // only reads, so it gives up as well.
  game.transact([&] {
    EXPECT_EQ(game.accountOf("ann")->count(kCoins), 5);
    EXPECT_EQ(game.accountOf("ann")->state<Tally>().count, 8);
    EXPECT_EQ(game.transient<Tally>().count, 8);
    return false;
  });
  // Both rounds queued a push and a timer, and only those of the first remain. With a delay of 0
  // the timer is already due.
  EXPECT_EQ(game.takePushes().size(), 1u);
  EXPECT_EQ(game.takeDueTimers().size(), 1u);
}

TEST_F(ServerTest, TasksRunWhenTheirTimeComesOrTheirPlayerGoes) {
  TestClient ann(server, "ann");
  auto bob = std::make_unique<TestClient>(server, "bob");
  server.transact([](Game& game) {
    // Takes the id and not the account, since the task runs long after this transaction has ended.
    const auto tellAnn = [id = game.accountOf("ann")->id](const char* command) {
      return [=](Game& later) { later.push(id, command, makeObject()); };
    };
    game.after(3000, tellAnn("Timer"));
    game.whenOffline(game.accountOf("bob")->id, tellAnn("Gone"));
  });
  Clock::advance(2999);
  EXPECT_FALSE(ann.takePush("Timer") || ann.takePush("Gone"));
  Clock::advance(1);
  // The push went to Ann's id alone. Bob is still connected here, and it is his going on the next
  // line that sets off "Gone".
  EXPECT_FALSE(bob->takePush("Timer"));
  bob.reset();
  EXPECT_TRUE(ann.takePush("Timer") && ann.takePush("Gone") && ann.takeEvent(USER_EXIT_ROOM));
}

TEST_F(ServerTest, ARecordFromAnOlderSaveKeepsTheDefaultsOfWhatItLacks) {
  // The record has a field that Tally does not know and lacks its count. Its hero has only a
  // level, so the defaults must hold inside nested records too.
  const NetObjectPtr old = makeObject({{"gone", 1}, {"heroes", makeArray({makeObject({{"level", 9}})})}});
  const Tally tally = readFields<Tally>(old);
  EXPECT_EQ(tally.count, 7);
  ASSERT_EQ(tally.heroes.size(), 1u);
  EXPECT_EQ(tally.heroes[0].level, 9);
  EXPECT_EQ(tally.heroes[0].books.back(), kLockedSlot);
}

TEST_F(ServerTest, HealthGrowsBackWithTheClockUpToTheMaximum) {
  TestClient client(server, {.health = 10});
  const int interval = client.role()->getInt("HpReTime");
  // The interval is in seconds. Two whole ones raise the health from 10 to 12, and the 5 seconds
  // over are not lost: the next point comes 5 seconds sooner.
  Clock::advance((2 * interval + 5) * 1000);
  const NetObjectPtr reply = client.ask("GetItems", {{"p", 13}});
  EXPECT_EQ(reply->getInt("p"), 13);
  EXPECT_EQ(reply->getInt("Hp"), 12);
  EXPECT_EQ(reply->getInt("HpReTime"), interval - 5);
  Clock::advance(400 * kDayMs);
  EXPECT_EQ(client.ask("GetItems", {{"p", 12}})->getInt("Hp"), 101);
}

TEST_F(ServerTest, HealthAndDiceCostIngots) {
  TestClient client(server, {.ingots = 250, .health = 2, .items = {{kCloudDie, 0}}});
  const auto buyDice = [&](int price) {
    return client.codeOf("Chong", {{"p", 1}, {"p1", 3}, {"p2", 80003}, {"p3", 10}, {"p4", price}});
  };
  // Bought health adds 100 and may pass the 101 at which regrowth stops: 2 + 100 = 102. A second
  // purchase is refused while it stands that high.
  EXPECT_EQ(client.ask("GetShop", {{"p", 109}})->getObject("role")->getInt("Hp"), 102);
  EXPECT_EQ(client.codeOf("GetShop", {{"p", 109}}), 300000);
  // The client names the price, but the server holds it to its own.
  EXPECT_EQ(buyDice(1), RET_BAD_REQUEST);
  EXPECT_EQ(buyDice(100), RET_OK);
  EXPECT_EQ(buyDice(100), RET_NO_INGOTS);
  // Takes away the obstacle of full health, so that the missing ingots are what the next refusal
  // is about.
  server.edit(kTestLogin, [](Account& account) { account.health = 0; });
  EXPECT_EQ(client.codeOf("GetShop", {{"p", 109}}), 300001);
  // Of the 250 ingots the health took 100 and the dice 100. The four refused purchases cost
  // nothing.
  EXPECT_EQ(client.count(kIngots), 50);
  EXPECT_EQ(client.count(kCloudDie), 10);
}

}  // namespace
}  // namespace velk::server
