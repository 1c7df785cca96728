/*
 * Follows the way from launch to room and checks how it recovers when a step is refused, cut off
 * or left unanswered. The wire records the commands in order, so a whole login is compared as a
 * list, and a second try shows up as repeated entries. Failures are set up before the request that
 * they concern; afterwards the start button or the alert's OK must lead to a login that succeeds.
 * The Login tests run in process and over sockets, while most Connection tests leave the transport
 * at its default.
 */
#include <boost/asio/ip/tcp.hpp>

#include "net/BrevaneServer.h"
#include "platform/base/Log.h"
#include "support/player/Player.h"

namespace velk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> roadIntoRoom(const Player& player) {
  auto commands = player.wire().commands();
  // Cuts off whatever was sent after the way in. A shorter record is filled up with empty names,
  // so it can't match a list of six commands.
  commands.resize(6);
  return commands;
}

// Once in process and once over real sockets.
class Login : public testing::TestWithParam<bool> {
 protected:
  static Player launch(server::ServerOptions server = {}) {
    return Player::launch({.server = server, .overTcp = GetParam()});
  }
};

INSTANTIATE_TEST_SUITE_P(, Login, testing::Bool(), [](const auto& info) { return info.param ? "Tcp" : "InProcess"; });

TEST_P(Login, TheFirstLaunchOffersAServerAndTheSecondReconnectsByItself) {
  // The name "login" comes twice because two connections are made: one to sign in and fetch the
  // server list, and another to enter the chosen server.
  const auto road = ElementsAre("login", "SdkLogin", "GetSvr", "login", "RecvRoles", "joinRoom");
  auto player = launch();
  player.waitFor("btnQuickStart").step().screenshot("login");
  EXPECT_EQ(player.text("labelVer"), std::to_string(kClientVersion));
  EXPECT_EQ(player.text("labelSvrName"),
            player.wire().lastReply("GetSvr")->getArray("SvrList")->at(0)->getString("SvrName"));

  player.tap("btnQuickStart").waitForState(GAME_STAT_STORY0_RUN);
  EXPECT_THAT(roadIntoRoom(player), road);
  EXPECT_EQ(player.wire().connections(), 2);
  // A new role is reported to the host as created. On the second launch the same role enters,
  // which the unchanged id confirms.
  EXPECT_THAT(player.hostCalls(), Contains(HasSubstr(R"({"_id":"createRole","roleId":)")));
  const int id = player.user().roleInt("Id");

  // Forgetting the first launch lets the second be compared with the same list. No button is
  // tapped this time.
  player.relaunch().wire().forget();
  player.waitForState(GAME_STAT_STORY0_RUN);
  EXPECT_THAT(roadIntoRoom(player), road);
  EXPECT_THAT(player.hostCalls(), Contains(HasSubstr(R"({"_id":"enterServer")")));
  EXPECT_EQ(player.user().roleInt("Id"), id);
}

TEST_P(Login, AVersionRefusalShowsTheDownloadTip) {
  // The server asks for a version one above the client's, so the login ends at the download tip.
  auto player = launch({.clientVersion = kClientVersion + 1, .downloadUrl = "https://velk.example/get"});
  player.tap("btnDownload").screenshot("login-version");

  EXPECT_THAT(player.hostCalls(), ElementsAre("openUrl https://velk.example/get"));
  EXPECT_FALSE(player.shown("btnQuickStart"));
  // A refusal has to end the waiting state too, not just show the tip.
  EXPECT_FALSE(player.user().mSvrWait);
}

TEST_P(Login, ACutConnectionShowsTheAlertAndOkLogsInAgain) {
  auto player = launch();
  player.enterRoom().wire().cut();
  player.waitFor("btnDisconnectOk").wait(0.3f).screenshot("disconnect");
  EXPECT_TRUE(player.sees(player.user().text(TEXT_DISCONNECT_TITLE)));
  // The line is cut right after the room is entered, so the player is still waiting for the roles
  // when the alert comes.
  EXPECT_EQ(player.user().mGameStat, GAME_STAT_ROLES_WAIT);

  player.tap("btnDisconnectOk").waitForState(GAME_STAT_STORY0_RUN);
  EXPECT_FALSE(player.shown("btnDisconnectOk"));
}

TEST(Connection, EveryOtherKindOfLossKeepsTheScreenUnderTheAlertUntilOk) {
  // The list mixes a transport error, bytes that form no message and three kinds of message from
  // the server. In the hub they must all lead to the same alert.
  const std::function<void(Wiretap&)> losses[] = {
      [](Wiretap& wire) { wire.cut(Transport::End::SocketError); },
      [](Wiretap& wire) { wire.pushBytes("\xff\xff\xff\xff not a frame"); },
      [](Wiretap& wire) {
        wire.push({Message::Kind::Disconnect, makeObject()});
      },
      [](Wiretap& wire) {
        wire.push({Message::Kind::Retry, makeObject()});
      },
      [](Wiretap& wire) {
        wire.push({Message::Kind::Resume, makeObject()});
      },
  };
  auto player = Player::inHub();
  for (const auto& lose : losses) {
    // A weak pointer that doesn't keep the hub alive. It is taken anew in each round, because the
    // login after OK builds another hub; once it has expired, the old screen is really gone.
    const auto hub = BrevaneServer::getSingleton().screens().mWorld;
    lose(player.wire());
    player.waitFor("btnDisconnectOk");
    EXPECT_EQ(player.user().mGameStat, GAME_STAT_WORLD);
    EXPECT_TRUE(BrevaneServer::getSingleton().GetLogin());

    player.tap("btnDisconnectOk");
    EXPECT_TRUE(hub.expired());
    player.waitForHub();
  }
}

TEST(Connection, AVersionRefusalWithoutAnAddressLeadsToTheQuitDialog) {
  // Here no download address is set, so the button can't open one and asks about quitting instead.
  auto player = Player::launch({.server = {.clientVersion = 1}});
  player.tap("btnDownload").waitFor("btnQuitOk").screenshot("login-version-quit");
  EXPECT_THAT(player.hostCalls(), IsEmpty());
}

// Whichever the refusal, the start button that it lights begins the login again; one that has no answer of its own
// says why.
TEST(Connection, ARefusedLoginLightsAStartButtonThatLogsInAgain) {
  const struct {
    const char* message;
    std::string shown;
  } refusals[] = {{"100004", "Login refused"},
                  {"200002", "Login refused"},
                  {"100009", "Login refused"},
                  {"100001", "Error Code:100001"},
                  {"", "Login refused"}};
  for (const auto& [refusal, shown] : refusals) {
    SCOPED_TRACE(refusal);
    auto player = Player::launch();
    player.wire().answerWith("login", nullptr);
    // The request has to be on its way before the refusal is pushed in place of its answer.
    player.waitUntil([&] { return player.wire().count("login") == 1; });
    player.wire().push({Message::Kind::LoginError, makeObject({{"errorMessage", refusal}})});
    player.waitFor("btnQuickStart").wait(1).screenshot("login-refused");
    EXPECT_EQ(player.text("labelSvrName"), shown);
    player.tap("btnQuickStart").enterRoom();
    // The first login is the refused one. The tap adds the second, and from there the usual order
    // follows.
    EXPECT_THAT(roadIntoRoom(player), ElementsAre("login", "login", "SdkLogin", "GetSvr", "login", "RecvRoles"));
  }

  // With this setting the password is wrong on both tries, so the start button lights up again and
  // nothing beyond the login is sent.
  auto player = Player::launch({.net = {.passwordInfix = "bad"}});
  player.tap("btnQuickStart").waitFor("btnQuickStart");
  EXPECT_THAT(player.wire().commands(), ElementsAre("login", "login"));
}

TEST(Connection, ARefusedSdkUserIsToldWhyOnceAndTheStartButtonTriesAgain) {
  auto player = Player::launch();
  player.wire().refuse("SdkLogin", 100009);
  player.waitFor("btnQuickStart").wait(2).screenshot("login-sdk-refused");
  // Two seconds later the list is still this short, so the client doesn't try again by itself.
  EXPECT_THAT(player.wire().commands(), ElementsAre("login", "SdkLogin"));
  EXPECT_EQ(player.text("labelSvrName"), "Error Code:100009");

  player.tap("btnQuickStart").enterRoom();
  EXPECT_THAT(roadIntoRoom(player), ElementsAre("login", "SdkLogin", "login", "SdkLogin", "GetSvr", "login"));
  // One connection for the refused try, one for the next sign-in and one for the chosen server.
  EXPECT_EQ(player.wire().connections(), 3);
}

// The first server of the list stands in for a recommended one; with none at all, there is nowhere to go.
TEST(Connection, QuickStartTakesTheFirstServerWhenNoneIsRecommended) {
  {
    auto player = Player::launch();
    player.wire().editReply("GetSvr", [](NetObject& reply) {
      const NetArrayPtr list = reply.getArray("SvrList");
      // The mark is cleared before the entry is cloned, so neither server is recommended.
      list->at(0)->put("rec", 0);
      const NetObjectPtr another = list->at(0)->clone();
      another->put("SvrId", 99).put("SvrName", "Water Curtain");
      list->add(another);
    });
    player.waitFor("btnQuickStart").wait(1);
    EXPECT_EQ(player.text("labelSvrName"), "Flower Fruit");
    player.tap("btnQuickStart").enterRoom();
    EXPECT_EQ(player.user().mSvrId, 1);
  }
  auto player = Player::launch();
  // Just this first reply has an empty list. OK starts the login again, and the second list has a
  // server to go to.
  player.wire().editReply("GetSvr", [](NetObject& reply) { reply.put("SvrList", makeArray()); });
  player.tap("btnQuickStart").waitFor("btnDisconnectOk");
  player.tap("btnDisconnectOk").enterRoom();
  EXPECT_EQ(player.wire().count("GetSvr"), 2);
}

// A port that is held but not listened on refuses the connection, as a stopped server does.
class HeldPort {
 public:
  HeldPort() {
    mSocket.open(boost::asio::ip::tcp::v4());
    // Port 0 lets the system choose a free one, which port() then reads back. Because the socket
    // stays open, no other program can take that port during the test.
    mSocket.bind({boost::asio::ip::make_address("127.0.0.1"), 0});
  }
  int port() const { return mSocket.local_endpoint().port(); }

 private:
  // Has to stay above the socket, which is built from it and must be destroyed before it.
  boost::asio::io_context mContext;
  boost::asio::ip::tcp::socket mSocket{mContext};
};

TEST(Connection, AServerThatCannotBeReachedShowsTheAlertAndOkTriesAgain) {
  {
    auto player = Player::launch();
    player.server().refuseConnections(true);
    player.waitFor("btnDisconnectOk").wait(0.3f).screenshot("login-no-server");
    EXPECT_TRUE(player.sees(player.user().text(TEXT_DISCONNECT_TITLE)));
    player.server().refuseConnections(false);
    player.tap("btnDisconnectOk").enterRoom();
  }
  {
    // What listens there is no game server, and says nothing.
    auto player = Player::launch();
    player.wire().answerWith("login", nullptr);
    // Five seconds of silence are not yet a failure. The alert has to come within the following
    // ten.
    player.wait(5);
    EXPECT_FALSE(player.shown("btnDisconnectOk"));
    player.waitFor("btnDisconnectOk", 10).tap("btnDisconnectOk").enterRoom();
  }
  const HeldPort held;
  const std::function<void(NetObject&)> wrongAddresses[] = {
      [&](NetObject& server) { server.put("SvrPort", held.port()); },
      [](NetObject& server) { server.put("SvrIp", "127.0.0.2"); },
  };
  for (const auto& wrong : wrongAddresses) {
    // Addresses matter only over real sockets. The first login works and hands out a wrong
    // address, so it is the second connection that fails, and OK has to fetch the list again.
    auto player = Player::launch({.overTcp = true});
    player.wire().editReply("GetSvr", [&](NetObject& reply) { wrong(*reply.getArray("SvrList")->at(0)); });
    player.tap("btnQuickStart").waitFor("btnDisconnectOk");
    player.tap("btnDisconnectOk").enterRoom();
    EXPECT_EQ(player.wire().count("GetSvr"), 2);
  }
}

// Sends nothing itself: the title goes on by itself, or by its start button.
void goOnUntilSent(Player& player, const std::string& command) {
  const auto sent = [&] { return player.wire().count(command) > 0; };
  // Whichever comes first ends the wait. The button is tapped only if the command has not gone out
  // yet, so a title that went on by itself is left alone.
  player.waitUntil([&] { return sent() || player.canTap("btnQuickStart"); });
  if (!sent()) player.tap("btnQuickStart").waitUntil(sent);
}

// A server that takes a request and never answers it, while the line stays up. The alert comes once the time-out
// is over, and its OK leads to a login that goes through now that the server answers again.
TEST(Connection, NoRequestOnTheWayInIsWaitedForBeyondItsTimeOut) {
  const struct {
    const char* command;
    float timeOut;
  } requests[] = {{"login", 10},    {"SdkLogin", 30}, {"GetSvr", 30},  {"RecvRoles", 30},
                  {"joinRoom", 30}, {"GetTeach", 30}, {"GetWorld", 30}};
  for (const auto& [command, timeOut] : requests) {
    SCOPED_TRACE(command);
    auto player = Player::launch();
    // Only a new player is taught, and only a player who has been taught comes into the hub.
    const bool taught = command != std::string_view("GetTeach");
    if (taught) player.server().preset(Player::kLogin, {});
    player.wire().answerWith(command, nullptr);
    goOnUntilSent(player, command);

    // A second before the time-out there is no alert yet, and it has to come within the next two.
    // A limit of 30 is thus met between 29 and 31.
    player.wait(timeOut - 1);
    EXPECT_FALSE(player.shown("btnDisconnectOk"));
    player.waitFor("btnDisconnectOk", 2).wait(0.3f).screenshot(std::string("unanswered-") + command);
    EXPECT_TRUE(player.sees(player.user().text(TEXT_DISCONNECT_TITLE)));
    // The client gives up the silent line itself, so the new login starts on a fresh connection.
    EXPECT_FALSE(BrevaneServer::getSingleton().isConnected());

    player.tap("btnDisconnectOk").enterRoom();
    // An unanswered login never got as far as SdkLogin, so that command is sent once. In the other
    // cases the first try had already sent it.
    EXPECT_EQ(player.wire().count("SdkLogin"), command == std::string_view("login") ? 1 : 2);
    if (taught) {
      player.waitForHub();
    } else {
      // A new player doesn't reach the hub, so the second GetTeach and the end of the waiting
      // state show that the way in is clear.
      player.waitUntil([&] { return player.wire().count("GetTeach") == 2 && !player.user().mSvrWait; });
    }
    EXPECT_FALSE(player.shown("btnDisconnectOk"));
  }
}

TEST(Connection, ARefusedRoomJoinLeadsBackToTheLogin) {
  auto player = Player::launch();
  player.server().preset(Player::kLogin, {});
  // The server's own answer is held back, so the pushed error is the one reply to the join.
  player.wire().answerWith("joinRoom", nullptr);
  goOnUntilSent(player, "joinRoom");
  player.wire().push({Message::Kind::JoinRoomError, makeObject({{"errorMessage", "The room is full"}})});
  player.waitFor("btnDisconnectOk").wait(0.3f).screenshot("room-refused");
  EXPECT_TRUE(player.sees("The room is full"));

  player.tap("btnDisconnectOk").enterRoom().waitForHub();
  EXPECT_EQ(player.wire().count("SdkLogin"), 2);
}

TEST(Connection, TheRoleScreenWaitsForAGoodRoleList) {
  auto player = Player::launch();
  player.wire().refuse("RecvRoles", 1);
  player.tap("btnQuickStart").wait(2).screenshot("roles");
  EXPECT_EQ(player.user().mGameStat, GAME_STAT_ROLES_WAIT);
  // Without a good role list, neither a created nor an entering role may be reported to the host.
  EXPECT_THAT(player.hostCalls(), IsEmpty());
}

TEST(Connection, TheLogNamesAHostThatCannotBeReachedAndNeverASecret) {
  std::string log;
  // The sink writes into a local string and is taken away again before that string ends. Debug
  // lines are switched on so that they are searched for the password as well.
  Log::setSink([&](Log::Level, const std::string& line) { log += line + '\n'; });
  Log::setDebug(true);
  {
    auto player = Player::launch();
    player.server().refuseConnections(true);
    player.wait(1);

    player.server().refuseConnections(false);
    player.restart();
    // The password is read from the request that was really sent, while the player and its wire
    // still exist.
    EXPECT_THAT(log, Not(HasSubstr(player.wire().lastRequest("login")->getString("password"))));
  }
  Log::setDebug(false);
  Log::setSink({});
  EXPECT_THAT(log, HasSubstr("Cannot connect to the game server at 127.0.0.1:24218\n"));
}

}  // namespace
}  // namespace velk
