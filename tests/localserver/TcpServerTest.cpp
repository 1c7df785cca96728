#include <gmock/gmock.h>

#include <filesystem>

#include "localserver/Commands.h"
#include "localserver/TcpServer.h"
#include "platform/base/Assets.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

using enum NetEventType;
using testing::HasSubstr;

struct TcpServerTest : testing::Test {
  ~TcpServerTest() override { std::filesystem::remove_all(folder); }

  std::unique_ptr<TcpServer> start(int port = 0) { return TcpServer::start({folder, port}, failure); }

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
  const auto tap = [&](const std::string& host, int port, Transport::Receiver& receiver) {
    auto transport = connectTcp(host, port, receiver);
    socket = transport.get();
    return transport;
  };
  TestClient bad(tap, server->port());
  socket->send("GET / HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(bad.takeEvent(CONNECTION_LOST));
  EXPECT_EQ(good.codeOf("GetWorld"), RET_OK);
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
