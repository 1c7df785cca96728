#include "net/BrevaneServer.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/CUserData.h"
#include "platform/base/Assets.h"
#include "platform/host/Desktop.h"
#include "platform/host/Host.h"
#include "support/wiretap/Wiretap.h"

namespace velk {
namespace {

using enum HubReply;
using testing::ElementsAre;
using testing::IsEmpty;

// A server that accepts the connection and then says nothing.
struct Silence : Transport {
  void send(std::string) override {}
};

// The receiver hears of the connection before the transport is returned, so it must not count on
// holding one at that moment.
std::unique_ptr<Transport> connectToSilence(const std::string&, int, Transport::Receiver& receiver) {
  receiver.onConnected(true);
  return std::make_unique<Silence>();
}

// Status and badge keep just the latest value, while replies are appended, so a test also sees
// their order and repeats.
struct FakeHub final : HubScreen {
  WorldStat GetStat() const override { return stat; }
  void SetStat(WorldStat next) override { stat = next; }
  void NewMsg(int count) override { badge = count; }
  void onReply(HubReply kind, const NetObjectPtr&) override { handlers.push_back(kind); }
  void onAnswered(const std::string& command, const NetObjectPtr&) override { answered.push_back(command); }

  WorldStat stat = WORLD_STAT_IDLE;
  int badge = 0;
  std::vector<HubReply> handlers;
  std::vector<std::string> answered;
};

struct MockBoard : BoardScreen {
  virtual ~MockBoard() = default;
  MOCK_METHOD(void, RecvShop, (const NetObjectPtr&));
  MOCK_METHOD(void, RecvChongzhi, (const NetObjectPtr&));
  MOCK_METHOD(void, RecvItems, (const NetObjectPtr&));
  MOCK_METHOD(void, NetShowFightRank, (const NetObjectPtr&));
  MOCK_METHOD(void, NetShowFightScore, ());
  MOCK_METHOD(void, ShowDelHp, (const NetObjectPtr&));
  MOCK_METHOD(void, SetShaizi, (int));
  MOCK_METHOD(void, SetHp, (int));
  MOCK_METHOD(void, SetYuanbao, (int));
};

struct FakeChat final : ChatScreen {
  void AddMsg(const std::string& name, const std::string& text) override { lines.push_back(name + ":" + text); }
  // Nothing here marks lines as read, so this counts every line added so far, including those that
  // came while the chat was open.
  int GetNewMsgCount() const override { return static_cast<int>(lines.size()); }
  bool isOnScreen() const override { return onScreen; }

  bool onScreen = false;
  std::vector<std::string> lines;
};

NetObjectPtr role(int hp, NetEntries more = {}) {
  // Several expected values come from this record: TeachCount 50 becomes the p of GetTeach, bc0 to
  // bc4 travel with playerEnterFb, and the 70 in BagList matches the yuanbao and the balance that
  // the board and channel tests expect.
  NetObjectPtr record = makeObject({{"Name", "Wukong"},
                                    {"Lv", 3},
                                    {"Hp", hp},
                                    {"Type", 0},
                                    {"TeachCount", 50},
                                    {"FbIndex", 0},
                                    {"BagList", "10001,70,23000,4"},
                                    {"bc0", 1},
                                    {"bc1", 2},
                                    {"bc2", 3},
                                    {"bc3", 4},
                                    {"bc4", 5}});
  // Merging comes last so that the caller's entries win: role(9, {{"Lv", 4}}) has level 4 instead
  // of 3.
  record->merge(*makeObject(more));
  return record;
}

class NetworkClient : public testing::Test {
 protected:
  NetworkClient() {
    // Set before the user data is read or saved, so that both happen with this test's own folder
    // in place.
    Assets::setWritableDir(mFolder);
    mUser.ReadStr();
    mUser.SaveRoleData(role(10));
    mServer.SetData(&mUser);
    mServer.initServer();
    mServer.connectToServer();
    mServer.screens().mWorld = mHub;
    // Joining is what gives later requests their room; without it they could not carry "Room".
    receive({Message::Kind::JoinRoom, makeObject({{"room", "Room"}})});
  }
  ~NetworkClient() override { std::filesystem::remove_all(mFolder); }

  // A pushed message waits until updateEvent runs, so the two belong together and a test can check
  // the effects as soon as this returns.
  void receive(const Message& message) {
    mWire.push(message);
    mServer.updateEvent();
  }
  void receive(const std::string& command, NetObjectPtr params) {
    mWire.push(command, params);
    mServer.updateEvent();
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  const std::string mFolder = testing::TempDir() + "velk-net-" + std::to_string(getpid());
  Wiretap mWire;
  CUserData mUser;
  // Declared last because its initializer uses mWire, and because it is then destroyed first,
  // while the user data it was given a pointer to still exists.
  BrevaneServer mServer{{}, mWire.around(connectToSilence)};
  std::shared_ptr<FakeHub> mHub = std::make_shared<FakeHub>();
};

TEST_F(NetworkClient, RequestsCarryTheirKeysRoomAndMark) {
  using S = BrevaneServer&;
  const struct {
    // A plain function pointer is enough as long as the lambdas in the table capture nothing.
    bool (*send)(S);
    const char* command;
    NetObjectPtr params;
    // Empty for RecvRoles and joinRoom, which go out without a room although the fixture has
    // already joined one.
    const char* room;
    // Whether sending leaves the user data waiting for a reply (mSvrWait).
    bool marked;
  } cases[] = {
      {[](S s) { return s.sendRecvRolesRequest(2); }, "RecvRoles", makeObject({{"p", 2}}), "", false},
      {[](S s) { return s.sendJoinRoomRequest(0); }, "joinRoom", makeObject({{"RoleIndex", 0}, {"PLA", 1}}), "", true},
      {[](S s) { return s.sendTeachFight(); }, "GetTeach", makeObject({{"p", 50}}), "Room", true},
      {[](S s) { return s.sendEnterFbRequest(203); }, "playerEnterFb",
       makeObject({{"FbIndex", 203}, {"bc0", 1}, {"bc1", 2}, {"bc2", 3}, {"bc3", 4}, {"bc4", 5}}), "Room", true},
      {[](S s) { return s.sendFbMoveSeqIndex(2, 0); }, "FbMoveSeqIndex",
       makeObject({{"EnterFb", 2}, {"Type", 0}, {"Sz", false}}), "Room", true},
      {[](S s) { return s.sendSzMoveSeqIndex(3, 1, makeObject()); }, "SzMoveSeqIndex",
       makeObject({{"EnterFb", 3}, {"Type", 1}, {"Sz", true}, {"Obj", makeObject()}}), "Room", true},
      {[](S s) { return s.sendTeamFbQuitRequest(7, 8, 9); }, "GetFbTeam",
       makeObject({{"p", 17}, {"p1", 7}, {"p2", 8}, {"p3", 9}}), "Room", true},
      {[](S s) { return s.sendChangeTeamNpcPos(4, 5); }, "ChangeTN", makeObject({{"p", 1}, {"p1", 4}, {"p2", 5}}),
       "Room", false},
      {[](S s) { return s.sendMsg("hi"); }, "chat",
       makeObject({{"message", "hi"}, {"data", makeObject({{"Name", "Wukong"}})}, {"room", "Room"}}), "Room", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Clears the wait left by the case before. Otherwise ChangeTN, which sets no mark, would still
    // read as marked after GetFbTeam.
    mUser.MarkAnswered();
    ASSERT_TRUE(c.send(mServer));
    EXPECT_EQ(mWire.lastRequest(c.command)->dump(), c.params->dump());
    EXPECT_EQ(mWire.requests().back().room, c.room);
    EXPECT_EQ(mUser.mSvrWait, c.marked);
  }
}

TEST_F(NetworkClient, SomeRequestsAreHeldBack) {
  EXPECT_TRUE(mServer.sendXiuxian(makeObject()));
  EXPECT_FALSE(mServer.sendXiuxian(makeObject())) << "while the first is awaited";
  // Ends the wait, so that the refusals below are due to the reset client and not to an awaited
  // reply.
  mUser.MarkAnswered();

  mServer.resetClient();
  EXPECT_FALSE(mServer.login("name", "password", LOGIN_TYPE_SDK));
  EXPECT_FALSE(mServer.GetChannelUserId("velk", "channel", "name", "token"));
  EXPECT_FALSE(mUser.mSvrWait);
  // The single entry shows that neither the repeated XiuXian nor the two calls after the reset
  // reached the wire.
  EXPECT_THAT(mWire.commands(), ElementsAre("XiuXian"));
}

TEST_F(NetworkClient, RepliesReachTheHubByCodeAndOperation) {
  const struct {
    const char* command;
    // Commands treat these differently. playerEnterSz changes the status for code 0 but not for 9,
    // while Mail reaches its handler even with 9. For GetFb it is p that decides: 0 goes to
    // RecvEnterFb, 2 to RecvFbDrop and 3 to no handler.
    int code, p;
    // Whether the server itself sets mSvrBack when the reply comes in.
    bool marks;
    std::vector<HubReply> handlers;
    // Rows that leave this out expect the hub to stay idle.
    WorldStat stat = WORLD_STAT_IDLE;
  } cases[] = {
      {"Mail", 9, 0, true, {RecvMail}},
      {"Qiandao", 0, 0, false, {RecvQiandao}},
      {"Chong", 0, 1, false, {RecvChongzhi}},
      {"Defense", 0, 0, true, {RecvDefense}},
      {"Defense", 0, 1, true, {}},
      {"GetItems", 0, 13, false, {RecvItems}},
      {"GetItems", 9, 1, false, {}},
      {"GetFbTeam", 9, 14, true, {}},
      {"GetFb", 0, 0, false, {RecvEnterFb}},
      {"GetFb", 0, 2, false, {RecvFbDrop}},
      {"GetFb", 0, 3, false, {}},
      {"ChangeTN", 0, 2, true, {RecvNotTeamHeroes}},
      {"ChangeTN", 0, 3, true, {}},
      {"Qing1", 9, 1, true, {}},
      {"Harvest", 0, 2, true, {RecvHarvest}},
      {"Harvest", 0, 0, true, {}},
      {"TeamFb", 0, 0, true, {}, WORLD_STAT_ENTER_TEAM_FB},
      {"TeamFb", 0, 1, true, {}},
      {"playerEnterSz", 0, 0, true, {}, WORLD_STAT_ENTER_SZ},
      {"playerEnterSz", 9, 0, true, {}},
      {"joinRoom", 9, 0, true, {}},
      {"playerEnterFb", 9, 0, true, {}},
      {"GetWorld", 9, 0, true, {RecvJoinRoom}},
      {"SysTeamRemove", 700000, 0, true, {RecvRemoveTeam}},
      {"SysTeamRemove", 700001, 0, true, {}},
      {"SysTeamRemove", 700004, 0, false, {RefreshFbArray}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " code " << c.code << " p " << c.p);
    *mHub = {};
    // The flag stays set once a reply has marked it, so it is cleared for each row.
    mUser.SetFbMapSvrBack(false);
    receive(c.command, makeObject({{"code", c.code}, {"p", c.p}, {"p3", 1}, {"Name", "Pigsy"}}));
    EXPECT_EQ(mUser.mSvrBack, c.marks);
    EXPECT_EQ(mHub->handlers, c.handlers);
    EXPECT_EQ(mHub->stat, c.stat);
    // Expected in every row, so onAnswered also runs for replies that call no handler or carry an
    // error code.
    EXPECT_THAT(mHub->answered, ElementsAre(c.command));
    EXPECT_EQ(mUser.roleInt("Hp"), 10) << "a reply without a role leaves the record";
  }
}

TEST_F(NetworkClient, UnknownCommandsAndScreensThatAreGoneAreSkipped) {
  mUser.SetFbMapSvrBack(false);
  receive("Unheard", makeObject());
  EXPECT_FALSE(mUser.mSvrBack);

  // Gives up the fixture's hold on the hub. The role in the next reply must still be stored and
  // the answer still marked.
  mHub.reset();
  receive("Qing1", makeObject({{"code", 0}, {"role", role(77)}}));
  EXPECT_TRUE(mUser.mSvrBack);
  EXPECT_EQ(mUser.roleInt("Hp"), 77);

  // In the reply table Chong leaves the mark unset while the hub handles it. With the hub gone,
  // the mark has to be set all the same.
  mUser.SetFbMapSvrBack(false);
  receive("Chong", makeObject({{"code", 0}}));
  EXPECT_TRUE(mUser.mSvrBack);
}

TEST_F(NetworkClient, TheBoardGetsItsMovesAndTheShopRepliesThatItAskedFor) {
  // A strict mock fails on any call without an expectation, so the board must receive these calls
  // and no others.
  const auto board = std::make_shared<testing::StrictMock<MockBoard>>();
  mServer.screens().mFbMap = board;
  // Makes the order count as well: a move updates the four numbers before the fight score is
  // shown.
  testing::InSequence inOrder;
  const auto expectNumbers = [&] {
    EXPECT_CALL(*board, ShowDelHp);
    EXPECT_CALL(*board, SetShaizi(4));
    EXPECT_CALL(*board, SetHp(9));
    EXPECT_CALL(*board, SetYuanbao(70));
  };

  expectNumbers();
  EXPECT_CALL(*board, NetShowFightScore);
  receive("FbMoveSeqIndex", role(9, {{"code", 0}, {"Type", 1}}));
  // This reply has an error code and no role, yet the board is refreshed with the same numbers,
  // hit points 9 among them, from the record stored by the move before. No fight score is expected
  // this time.
  expectNumbers();
  receive("FbMoveSeqIndex", makeObject({{"code", 500000}}));

  EXPECT_CALL(*board, RecvShop);
  // Two shop requests are sent and one reply comes back. It goes to the board, which the later
  // request named, and not to the hub.
  mServer.sendGetShopRequest(100, ReplyTo::Hub);
  mServer.sendGetShopRequest(109, ReplyTo::Board);
  receive("GetShop", makeObject());
  // The same GetItems reply reaches the hub in the reply table, where no board is set.
  EXPECT_CALL(*board, RecvItems);
  receive("GetItems", makeObject({{"code", 0}, {"p", 13}}));
  EXPECT_THAT(mHub->handlers, IsEmpty());
}

TEST_F(NetworkClient, OnlyALevelRiseAfterAFightIsReportedToTheChannel) {
  struct Sdk : DesktopSdk {
    void setExtData(const std::string& json) override { reports.push_back(json); }
    std::vector<std::string> reports;
  };
  // The host takes ownership of the Sdk, which is why the reports are later read back through
  // Host::sdk().
  Host::install(std::make_unique<Sdk>(), nullptr);
  // The board must be there for the fight, but its calls do not matter here, so a nice mock lets
  // them pass.
  const auto board = std::make_shared<testing::NiceMock<MockBoard>>();
  mServer.screens().mFbMap = board;

  // The stored role starts at level 3, so 3 is no rise, the first 4 is one and the second 4 is
  // none: one report in all.
  for (const int level : {3, 4, 4}) {
    receive("FbMoveSeqIndex", role(9, {{"code", 0},
                                       {"Type", 1},
                                       {"Lv", level},
                                       {"Id", 7},
                                       {"SvrId", 2},
                                       {"SvrName", "West"},
                                       {"PartyName", "Pilgrims"}}));
  }

  EXPECT_THAT(static_cast<Sdk&>(Host::sdk()).reports,
              ElementsAre(R"({"_id":"levelUp","roleId":7,"roleName":"Wukong","roleLevel":4,"zoneId":2,)"
                          R"("zoneName":"West","balance":70,"vip":1,"partyName":"Pilgrims"})"));
  // The host outlives this test, so the local Sdk is taken out again before other tests run.
  Host::install(nullptr, nullptr);
}

TEST_F(NetworkClient, AChatLineLightsTheBadgeOfABusyHubTooButNotWhileTheChatIsOpen) {
  const auto chat = std::make_shared<FakeChat>();
  mServer.screens().mChat = chat;
  const Message line{Message::Kind::PublicMessage,
                     makeObject({{"message", "hi"}, {"data", makeObject({{"Name", "Pigsy"}})}})};

  receive(line);
  EXPECT_EQ(mHub->badge, 1);
  chat->onScreen = true;
  receive(line);
  EXPECT_EQ(mHub->badge, 1) << "the open chat shows the line itself";
  chat->onScreen = false;
  // The badge takes the chat's total, so this third line moves it from 1 straight to 3, counting
  // the line that came while the chat was open. The busy status does not hold it back.
  mHub->stat = WORLD_STAT_SZ_EDIT;
  receive(line);

  EXPECT_THAT(chat->lines, ElementsAre("Pigsy:hi", "Pigsy:hi", "Pigsy:hi"));
  EXPECT_EQ(mHub->badge, 3);
}

TEST_F(NetworkClient, AnotherUserLeavingTheRoomSendsThisOneToTheLobby) {
  // Tells the server which user it is; without a name it could not tell its own exit from that of
  // others.
  receive({Message::Kind::Login, makeObject({{"user", "me"}})});
  const auto leave = [&](const char* user, const char* room) {
    receive({Message::Kind::UserExitRoom, makeObject({{"user", user}, {"room", room}})});
  };

  // Neither the user's own exit nor an exit from another room may cause a request. Just the last
  // call, another user leaving the current room, does.
  leave("me", "Room");
  leave("other", "The Lobby");
  EXPECT_THAT(mWire.requests(), IsEmpty());
  leave("other", "Room");
  EXPECT_EQ(mWire.lastRequest("join")->getString("room"), "The Lobby");
}

}  // namespace
}  // namespace velk
