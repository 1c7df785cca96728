#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "localserver/Commands.h"
#include "localserver/Game.h"
#include "localserver/Server.h"
#include "localserver/TcpServer.h"
#include "platform/base/Assets.h"
#include "platform/base/Clock.h"
#include "platform/link/Wire.h"
#include "support/server/Flood.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

using enum NetEventType;
using testing::HasSubstr;

// The save as the first version of the server wrote it: the accounts' records and nothing beside them.
void writeFirstSave(const std::string& file, const std::vector<std::pair<std::string, NetObjectPtr>>& accounts) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database,
                         "PRAGMA application_id = 1449487467;"
                         "CREATE TABLE accounts (id INTEGER PRIMARY KEY, login BLOB UNIQUE, data BLOB)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  for (const auto& [login, record] : accounts) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO accounts (id, login, data) VALUES (?, ?, ?)", -1, &insert, nullptr);
    const std::string data = encodeObject(*record);
    sqlite3_bind_int(insert, 1, record->getInt("id"));
    sqlite3_bind_blob(insert, 2, login.data(), static_cast<int>(login.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert, 3, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
  }
  sqlite3_close(database);
}

std::string schemaOf(const std::string& file) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  std::string schema;
  const auto add = [](void* text, int, char** values, char**) {
    *static_cast<std::string*>(text) += std::string(values[0] ? values[0] : "") + ";";
    return 0;
  };
  sqlite3_exec(database, "SELECT sql FROM sqlite_master ORDER BY name", add, &schema, nullptr);
  sqlite3_close(database);
  return schema;
}

// On a save that no server has open.
int runOn(const std::string& file, const std::string& sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(database);
  return result;
}

// What a new player hears who asks for this name.
int namingCode(TestServer& server, const std::string& name) {
  TestClient next(server, "next");
  next.ask("GetTeach", {{"p", 20}});
  return next.codeOf("ConName", {{"Name", name}});
}

// Keeps the transport that it makes, for sending what no client would.
Connector tapping(Transport*& socket) {
  return [&socket](const std::string& host, int port, Transport::Receiver& receiver) {
    auto transport = connectTcp(host, port, receiver);
    socket = transport.get();
    return transport;
  };
}

// Says lines of chat a burst at a time, the clock moved on after each so that the next may be said, until somebody
// leaves the room or `most` bytes of chat have come back. Gives who left, if anybody, and how many bytes came back.
std::pair<NetObjectPtr, std::size_t> speakUntilSomebodyLeaves(TestClient& speaker, std::size_t most) {
  const std::string text(500, 'a');
  std::size_t heardBytes = 0;
  while (heardBytes < most) {
    for (int line = 0; line < kChatBurst; ++line) speaker.link().sendPublicMessage(text, makeObject(), "");
    for (int line = 0; line < kChatBurst; ++line) {
      const NetObjectPtr heard = speaker.takeEvent(PUBLIC_MESSAGE);
      if (!heard) {
        ADD_FAILURE() << "the speaker does not hear his own line";
        return {nullptr, heardBytes};
      }
      heardBytes += encodeFrame({Message::Kind::PublicMessage, heard}).size();
    }
    Clock::advance(1000 * kChatBurst / kChatLinesPerSecond);
    if (NetObjectPtr gone = speaker.takeEvent(USER_EXIT_ROOM, std::chrono::milliseconds(0))) return {gone, heardBytes};
  }
  return {nullptr, heardBytes};
}

// A socket that logs in and then sends `part`, the start of a frame that it never finishes. Its login has been answered
// when this returns, so the server took its bytes after those of every socket made before it.
int holding(int port, const std::string& login, const std::string& part) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string bytes = loginFrame(login) + part;
  EXPECT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  pollfd answer{.fd = socket, .events = POLLIN};
  EXPECT_EQ(poll(&answer, 1, 10'000), 1) << login;
  return socket;
}

// Of each socket in turn, 'x' if the server has closed it and '.' if not.
std::string closedOf(const std::vector<int>& sockets) {
  std::string marks;
  char bytes[4096];
  for (const int socket : sockets) {
    ssize_t got = 0;
    while ((got = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) continue;
    marks += got == 0 || errno != EAGAIN ? 'x' : '.';
  }
  return marks;
}

NetObjectPtr recordOf(int id, const Preset& preset) {
  Account account{.id = id};
  equipNewPlayer(account);
  applyPreset(preset, account);
  return writeFields(account);
}

struct TcpServerTest : testing::Test {
  ~TcpServerTest() override {
    Clock::release();
    std::filesystem::remove_all(folder);
  }

  std::unique_ptr<TcpServer> start(int port = 0, std::size_t mostHeldBytes = kMostHeldBytes) {
    return TcpServer::start({folder, port}, failure, mostHeldBytes);
  }
  // A save with these accounts, by login and name, turned back into an older shape by `sql`. Gives the shape that it
  // had before.
  std::string writeOlderSave(const std::vector<std::pair<std::string, std::string>>& names, const std::string& sql) {
    {
      TestServer server({.dataDir = folder});
      for (const auto& [login, name] : names) server.preset(login, {.name = name});
    }
    const std::string schema = schemaOf(saveFile);
    EXPECT_EQ(runOn(saveFile, sql), SQLITE_OK);
    return schema;
  }

  std::string folder = testing::TempDir() + "velk-save-" + std::to_string(getpid());
  std::string saveFile = folder + "/" + kSaveFileName;
  TcpServer::Failure failure;
};

TEST_F(TcpServerTest, WhatWasAnsweredIsThereAfterARestart) {
  auto server = start();
  ASSERT_TRUE(server) << failure.reason;
  const int port = server->port();
  TestClient client(connectTcp, port);
  client.enter("ann");
  EXPECT_EQ(client.ask("GetSvr")->getArray("SvrList")->at(0)->getInt("SvrPort"), port);
  client.ask("GetTeach", {{"p", 20}});
  EXPECT_EQ(client.codeOf("ConName", {{"Name", "Ann"}}), RET_OK);

  EXPECT_FALSE(start(port));
  EXPECT_TRUE(failure.portTaken);

  server.reset();
  EXPECT_TRUE(client.takeEvent(CONNECTION_LOST));
  EXPECT_FALSE(TestClient(connectTcp, port).link().isConnected());

  server = start(port);
  ASSERT_TRUE(server) << failure.reason;
  TestClient again(connectTcp, port);
  again.enter("ann");
  EXPECT_EQ(again.role()->getString("Name"), "Ann");
}

TEST_F(TcpServerTest, ABadFrameClosesThatConnectionOnly) {
  const auto server = start();
  TestClient good(connectTcp, server->port());
  good.enter("ann");

  Transport* socket = nullptr;
  TestClient bad(tapping(socket), server->port());
  socket->send("GET / HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(bad.takeEvent(CONNECTION_LOST));
  EXPECT_EQ(good.codeOf("GetWorld"), RET_OK);
}

// Each of the player's requests waits behind one of each flooder's, and no more. So after enough of them every flooder
// has more replies than its socket holds, and the server reads nothing more from it until it goes.
TEST_F(TcpServerTest, PlayersWhoPipelineAndReadNothingHoldUpNobodyAndLeaveWhenTheyGo) {
  using namespace std::chrono;
  constexpr int kFlooders = 4;
  constexpr int kAsks = 100;
  const auto server = start();
  TestClient player(connectTcp, server->port());
  player.enter("ann");
  {
    const Flood flood(server->port(), {{.connections = kFlooders, .command = "GetWorld", .requests = 20'000}});
    steady_clock::duration slowest{};
    for (int ask = 0; ask < kAsks; ++ask) {
      const auto asked = steady_clock::now();
      ASSERT_EQ(player.codeOf("GetWorld"), RET_OK);
      slowest = std::max(slowest, steady_clock::now() - asked);
    }
    EXPECT_LT(slowest, 500ms);
    EXPECT_EQ(flood.dropped(), 0);
  }
  for (int flooder = 0; flooder < kFlooders; ++flooder) EXPECT_TRUE(player.takeEvent(USER_EXIT_ROOM));
}

// The clock stands still but for the steps that let the speaker say more, so that a member's backlog is all that ends
// the run; each step waits for the speaker to hear his own lines.
TEST_F(TcpServerTest, AMemberWhoReadsNothingIsClosedOnceAboutAMebibyteWaitsForHim) {
  Clock::fix(1'800'000'000'000);
  const auto server = start();
  TestClient ann(connectTcp, server->port());
  ann.enter("ann");
  const Flood deaf(server->port(), {{.connections = 1}});
  const auto [gone, sent] = speakUntilSomebodyLeaves(ann, 4 << 20);
  EXPECT_TRUE(gone);
  EXPECT_GT(sent, 1u << 20);
  EXPECT_LT(sent, 2u << 20);
  EXPECT_EQ(ann.codeOf("GetWorld"), RET_OK);
}

// Bob holds a long frame that he never finishes from before members who never read begin to hold a share each of the
// chat that Ann says, far below what one may hold. Bob is closed once all together hold more than the budget, and
// nobody else is. The clock moves only to let Ann say more, as above.
TEST_F(TcpServerTest, PastTheBudgetTheConnectionThatHasHeldLongestIsClosedAndWhoeverReadsStays) {
  Clock::fix(1'800'000'000'000);
  const auto server = start();
  TestClient ann(connectTcp, server->port());
  ann.enter("ann");
  Transport* bobSocket = nullptr;
  TestClient bob(tapping(bobSocket), server->port());
  bob.enter("bob");
  std::string unfinished =
      encodeFrame({Message::Kind::Extension, makeObject({{"pad", std::string(kMaxFrameBytes - 100, 'x')}})});
  unfinished.pop_back();
  bobSocket->send(unfinished);
  constexpr std::size_t kShare = 512 << 10;
  const Flood deaf(server->port(), {{.connections = static_cast<int>(kMostHeldBytes / kShare)}});
  const NetObjectPtr gone = speakUntilSomebodyLeaves(ann, kShare * 3 / 2).first;
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->getString("user"), "bob");
  EXPECT_TRUE(bob.takeEvent(CONNECTION_LOST));
  EXPECT_EQ(ann.codeOf("GetWorld"), RET_OK);
  EXPECT_FALSE(ann.takeEvent(USER_EXIT_ROOM, std::chrono::milliseconds(0)));
}

// Many hold the start of a frame that they never finish, each less than a reply, and together as much as the budget
// lets them. Each of Ann's replies brings the sum past it, and each time it is the oldest of them that goes: they have
// held their bytes longer than anyone, while Ann holds hers only until she has read her reply. The clock moves a
// millisecond before each begins to hold, so that no two have held for as long.
TEST_F(TcpServerTest, PastTheBudgetAPlayerWhoReadsIsAnsweredEveryTimeAndTheOldestHoldersGo) {
  Clock::fix(1'800'000'000'000);
  constexpr std::size_t kBudget = 32 << 10;
  constexpr std::size_t kPart = 1000;
  constexpr int kAsks = 10;
  const auto server = start(0, kBudget);
  TestClient ann(connectTcp, server->port());
  ann.enter("ann");
  const std::string part =
      encodeFrame({Message::Kind::Extension, makeObject({{"pad", std::string(4 * kPart, 'x')}})}).substr(0, kPart);
  std::vector<int> holders;
  const auto hold = [&] {
    Clock::advance(1);
    holders.push_back(holding(server->port(), fmt::format("holder{}", holders.size()), part));
  };
  // More than the budget holds.
  while (holders.size() < kBudget / kPart + 5) hold();
  const std::string filled = closedOf(holders);
  const auto closedBefore = std::ranges::count(filled, 'x');
  EXPECT_GT(closedBefore, 0);
  EXPECT_EQ(filled, std::string(closedBefore, 'x') + std::string(holders.size() - closedBefore, '.'));
  for (int ask = 0; ask < kAsks; ++ask) {
    // One more takes up what the last ask freed, so that this one passes the budget again.
    hold();
    Clock::advance(1);
    ann.link().sendExtension("GetWorld", makeObject());
    const NetObjectPtr world = ann.takePush("GetWorld");
    if (!world) {
      ADD_FAILURE() << "Ann has no answer to ask " << ask;
      break;
    }
    EXPECT_EQ(world->getInt("code"), RET_OK);
  }
  // Once it has answered one more login, the server is done with the last ask.
  hold();
  const std::string closed = closedOf(holders);
  const auto closedAfter = std::ranges::count(closed, 'x');
  EXPECT_GE(closedAfter, closedBefore + kAsks);
  EXPECT_EQ(closed, std::string(closedAfter, 'x') + std::string(holders.size() - closedAfter, '.'));
  EXPECT_FALSE(ann.takeEvent(CONNECTION_LOST, std::chrono::milliseconds(0)));
  for (const int socket : holders) close(socket);
}

// Of those that began to hold at the same time, the one that holds most goes first, though another came before it.
TEST_F(TcpServerTest, PastTheBudgetOfThoseWhoBeganToHoldTogetherTheLargestGoes) {
  Clock::fix(1'800'000'000'000);
  const auto server = start(0, 4 << 10);
  const std::string frame = encodeFrame({Message::Kind::Extension, makeObject({{"pad", std::string(4000, 'x')}})});
  std::vector<int> holders;
  for (const std::size_t part : {1000, 2500, 1000}) {
    holders.push_back(holding(server->port(), fmt::format("holder{}", holders.size()), frame.substr(0, part)));
  }
  // Once it has answered one more login, the server is done with the bytes before it.
  holders.push_back(holding(server->port(), "last", ""));
  EXPECT_EQ(closedOf(holders), ".x..");
  for (const int socket : holders) close(socket);
}

// Members who never read hold more than Ann, and ever older bytes of her chat. Ann reads all of it, but each time she
// finishes a line she begins the next, so she has held a little without a break since before any of them held
// anything; only every byte that she holds is fresh. Past the budget the members go, one after another, and she stays.
// The clock moves only to let her say more.
TEST_F(TcpServerTest, PastTheBudgetMembersWhoHoldOldBytesGoAndASpeakerWhoHoldsOnlyFreshOnesStays) {
  Clock::fix(1'800'000'000'000);
  constexpr int kMembers = 4;
  constexpr int kMostLines = 5000;
  const auto server = start(0, kMembers * (16 << 10));
  Transport* annSocket = nullptr;
  TestClient ann(tapping(annSocket), server->port());
  ann.enter("ann");
  const std::string line =
      encodeFrame({Message::Kind::PublicMessage,
                   makeObject({{"message", std::string(500, 'a')}, {"data", makeObject()}, {"room", ""}})});
  const std::size_t half = line.size() / 2;
  annSocket->send(line.substr(0, half));
  const Flood deaf(server->port(), {{.connections = kMembers}});
  int gone = 0;
  for (int said = 0; said < kMostLines && gone < kMembers; ++said) {
    Clock::advance(1000 / kChatLinesPerSecond);
    annSocket->send(line.substr(half) + line.substr(0, half));
    ASSERT_TRUE(ann.takeEvent(PUBLIC_MESSAGE)) << "Ann does not hear line " << said;
    ASSERT_TRUE(ann.link().isConnected()) << "Ann was closed at line " << said;
    while (ann.takeEvent(USER_EXIT_ROOM, std::chrono::milliseconds(0))) ++gone;
  }
  EXPECT_EQ(gone, kMembers);
  annSocket->send(line.substr(half));
  EXPECT_TRUE(ann.takeEvent(PUBLIC_MESSAGE));
  EXPECT_EQ(ann.codeOf("GetWorld"), RET_OK);
  EXPECT_FALSE(ann.takeEvent(CONNECTION_LOST, std::chrono::milliseconds(0)));
}

// Whoever speaks as fast as he can is heard at the pace of the chat, which a member on a slow line follows with ease.
TEST_F(TcpServerTest, ASpeakerAboveTheRateLosesLinesAndAMemberWhoReadsSlowlyKeepsUp) {
  using namespace std::chrono;
  const auto server = start();
  TestClient ann(connectTcp, server->port());
  ann.enter("ann");
  const auto started = steady_clock::now();
  {
    const Flood flood(server->port(), {{.chat = std::string(500, 'a'), .requests = 1'000'000, .readsReplies = true},
                                       {.readsReplies = true, .readsBytesPerSecond = 64 << 10}});
    std::this_thread::sleep_for(3s);
    EXPECT_FALSE(ann.takeEvent(USER_EXIT_ROOM, milliseconds(0)));
    EXPECT_EQ(flood.dropped(), 0);
  }
  EXPECT_TRUE(ann.takeEvent(USER_EXIT_ROOM) && ann.takeEvent(USER_EXIT_ROOM));
  const double seconds = duration<double>(steady_clock::now() - started).count();
  int heard = 0;
  while (ann.takeEvent(PUBLIC_MESSAGE, milliseconds(0))) ++heard;
  EXPECT_GE(heard, kChatBurst);
  EXPECT_LE(heard, kChatBurst + kChatLinesPerSecond * seconds + 1);
}

TEST_F(TcpServerTest, ASaveOfTheFirstVersionGetsTheKeysOfANewOneAndLosesNothing) {
  start().reset();
  const std::string newSchema = schemaOf(saveFile);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);

  const NetObjectPtr me = recordOf(1, {.level = 21, .ingots = 0, .coins = 777, .name = "Me"});
  // An order that was placed and polled once, and then never again.
  me->getObject("states")->put(
      "recharges", makeObject({{"ordersEver", 1}, {"open", makeObject({{"id", 1}, {"pack", 0}, {"polled", true}})}}));
  const NetObjectPtr ann = recordOf(2, {.level = 21, .name = "Ann"});
  ann->put("raidScore", 5000);
  writeFirstSave(saveFile, {{kTestLogin, me}, {"ann", ann}, {"new", recordOf(3, {.level = 21, .teachStep = 0})}});

  for (int opening = 0; opening < 2; ++opening) {
    TestServer server({.dataDir = folder});
    TestClient client(server);
    EXPECT_EQ(client.count(kCoins), 777);
    EXPECT_EQ(client.count(kIngots), 60);
    EXPECT_EQ(client.ask("GetFHeroes", {{"p", 2}})->getArray("FbFriend")->at(0)->getString("Name"), "Ann");
    EXPECT_EQ(client.ask("Score", {{"p", 0}, {"p1", 0}})->getArray("List")->at(0)->getString("Name"), "Ann");
    server.transact([](Game& game) { EXPECT_TRUE(game.isNameTaken("Ann")); });
  }
  EXPECT_EQ(schemaOf(saveFile), newSchema);
}

// Names that look alike were told apart in a save of the second version. Both keep theirs, and the next is refused.
TEST_F(TcpServerTest, TwoOldAccountsWhoseNamesLookAlikeKeepThemAndTheNextIsRefused) {
  const std::string older = "Ren\u00e9e";
  const std::string newer = "Rene\u0301e";
  const std::string newSchema =
      writeOlderSave({{"older", older}, {"newer", newer}},
                     "DROP INDEX accounts_by_name_key; ALTER TABLE accounts DROP COLUMN nameKey;"
                     "CREATE INDEX accounts_by_name ON accounts (named, name); PRAGMA user_version = 1");

  TestServer server({.dataDir = folder});
  EXPECT_EQ(namingCode(server, older + "\u3000"), 100006);
  EXPECT_EQ(TestClient(server, "older").role()->getString("Name"), older);
  EXPECT_EQ(TestClient(server, "newer").role()->getString("Name"), newer);
  EXPECT_EQ(schemaOf(saveFile), newSchema);
}

// The saves of before keyed a name without its Hangul fillers, though they show as blanks.
TEST_F(TcpServerTest, TheNamesOfAnOlderSaveAreKeyedAnew) {
  writeOlderSave({{"tang", "Tang\u3164Monk"}},
                 "UPDATE accounts SET nameKey = CAST('TangMonk' AS BLOB) WHERE login = CAST('tang' AS BLOB);"
                 "PRAGMA user_version = 2");
  TestServer server({.dataDir = folder});
  EXPECT_EQ(namingCode(server, "Tang Monk"), 100006);
  EXPECT_EQ(TestClient(server, "tang").role()->getString("Name"), "Tang\u3164Monk");
}

// An older game would drop from each record that it writes what the newer one added.
TEST_F(TcpServerTest, ASaveOfANewerVersionIsRefusedAndLeftAsItIs) {
  start().reset();
  sqlite3* database = nullptr;
  sqlite3_open(saveFile.c_str(), &database);
  sqlite3_stmt* version = nullptr;
  sqlite3_prepare_v2(database, "PRAGMA user_version", -1, &version, nullptr);
  ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
  const int newer = sqlite3_column_int(version, 0) + 1;
  sqlite3_finalize(version);
  sqlite3_close(database);
  ASSERT_EQ(runOn(saveFile, fmt::format("PRAGMA user_version = {}", newer)), SQLITE_OK);

  const std::string bytes = Assets::readFile(saveFile).value();
  EXPECT_FALSE(start());
  EXPECT_THAT(failure.reason, HasSubstr(saveFile + ": it was written by a newer version of the game"));
  EXPECT_TRUE(Assets::readFile(saveFile) == bytes);
}

TEST_F(TcpServerTest, ASaveThatCannotBeOpenedIsReportedAndLeftAsItIs) {
  start().reset();
  const std::string sound = Assets::readFile(saveFile).value();
  constexpr std::size_t kApplicationIdOffset = 68;
  const std::string damaged[] = {"these are not the bytes of a database", sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(kApplicationIdOffset, 4, "Else")};
  for (const std::string& bytes : damaged) {
    Assets::writeFile(saveFile, bytes);
    EXPECT_FALSE(start());
    EXPECT_THAT(failure.reason, HasSubstr(saveFile));
    EXPECT_TRUE(Assets::readFile(saveFile) == bytes);
  }
}

}  // namespace
}  // namespace velk::server
