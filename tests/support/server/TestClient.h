// A client without screens, for testing the server by its requests.
#pragma once

#include <chrono>
#include <vector>

#include "platform/link/NetClient.h"
#include "support/server/TestServer.h"

namespace velk::server {

constexpr char kTestLogin[] = "tester";

class TestClient {
 public:
  // Connected and no more.
  explicit TestClient(Connector connector, int port = 0);
  // In the room, with the account as it is or as a new player.
  explicit TestClient(TestServer& server, const std::string& login = kTestLogin);
  // In the room, with a preset account.
  TestClient(TestServer& server, const Preset& preset, const std::string& login = kTestLogin);

  // Logs in, asks for the roles and joins the room, without waiting in between. False when the room does not take
  // the player in, as when the connection is lost.
  bool enter(const std::string& login);

  // Sends a request and waits for the reply to that command.
  NetObjectPtr ask(const std::string& command, NetEntries params = {});
  int codeOf(const std::string& command, NetEntries params = {}) { return ask(command, params)->getInt("code"); }

  // A fresh role record, and the count of an item in it.
  NetObjectPtr role();
  int count(int item);

  // Each takes the oldest that has arrived, waiting a moment for one over TCP, or as long as it is told. Null when none
  // comes, and at once when the connection has been lost.
  NetObjectPtr takeEvent(NetEventType type, std::chrono::milliseconds patience = kPatience);
  NetObjectPtr takePush(const std::string& command);

  NetClient& link() { return mLink; }

 private:
  static constexpr std::chrono::milliseconds kPatience{60'000};

  NetObjectPtr take(const std::function<bool(const NetEvent&)>& matches,
                    std::chrono::milliseconds patience = kPatience);

  bool mOverTcp;
  NetClient mLink;
  std::vector<NetEvent> mEvents;
};

}  // namespace velk::server
