/*
 * Drives a NetClient through a fake transport, with the test calling the receiver as the network
 * would. Whatever arrives is queued, and listeners hear of it in processEvents().
 */
#include <gmock/gmock.h>

#include "platform/link/NetClient.h"
#include "platform/link/Wire.h"

namespace velk {
namespace {

using enum NetEventType;
using Kind = Message::Kind;
using testing::ElementsAre;

// A client whose far end is the test.
struct NetClientTest : testing::Test {
  struct Pipe : Transport {
    void send(std::string) override {}
  };

  NetClientTest() {
    // Counts up to SFS_SOCKET_ERROR, so an event type numbered above it would go unrecorded.
    for (int type = 0; type <= static_cast<int>(SFS_SOCKET_ERROR); ++type) {
      client->addEventListener(NetEventType{type}, [this](const NetEvent& event) { seen.push_back(event.type); });
    }
  }

  void connect() {
    client->connect("host", 1);
    far->onConnected(true);
    client->processEvents();
    seen.clear();
  }

  static std::string frame(Kind kind) { return encodeFrame({kind, makeObject()}); }

  // Declared before the client, as seen is, so that both outlive it when the members are destroyed
  // in reverse order.
  Transport::Receiver* far = nullptr;
  std::vector<NetEventType> seen;
  std::unique_ptr<NetClient> client = std::make_unique<NetClient>(false, [this](auto&, int, auto& receiver) {
    far = &receiver;
    return std::make_unique<Pipe>();
  });
};

TEST_F(NetClientTest, AConnectionEndsWithOneEventThatSaysHow) {
  const struct {
    std::string bytes;
    Transport::End end;
    NetEventType event;
  } cases[] = {
      {"", Transport::End::ClosedByPeer, CONNECTION_LOST},
      {"", Transport::End::SocketError, SFS_SOCKET_ERROR},
      {frame(Kind::Extension).substr(0, 6), Transport::End::ClosedByPeer, IO_ERROR},
      {"garbage" + frame(Kind::Extension), Transport::End::ClosedByPeer, IO_ERROR},
      {frame(Kind::Disconnect), Transport::End::ClosedByPeer, DISCONNECT},
  };
  // Every case starts with a whole Retry frame, which must still be reported before the end. Six
  // bytes of a frame or garbage turn the peer's close into IO_ERROR, and after a Disconnect frame
  // the close adds no second event.
  for (const auto& [bytes, end, event] : cases) {
    connect();
    far->onBytes(frame(Kind::Retry) + bytes);
    far->onEnded(end);
    EXPECT_TRUE(seen.empty());
    client->processEvents();
    EXPECT_THAT(seen, ElementsAre(CONNECTION_RETRY, event));
    EXPECT_FALSE(client->isConnected());
  }
}

TEST_F(NetClientTest, AListenerMayDestroyTheClientAndTheQueuedEventsGoWithIt) {
  connect();
  // Destroys the client inside its own processEvents(), which must then return without touching
  // it. The Extension frame queued behind is never reported.
  client->addEventListener(LOGIN_ERROR, [this](const NetEvent&) { client.reset(); });
  far->onBytes(frame(Kind::Login) + frame(Kind::LoginError) + frame(Kind::Extension));
  client->processEvents();
  EXPECT_THAT(seen, ElementsAre(LOGIN));
}

}  // namespace
}  // namespace velk
