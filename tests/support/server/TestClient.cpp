/*
 * Drives a NetClient step by step from the test's thread. The listeners append each event to
 * `mEvents`, and the take functions pump the link until one there matches, then remove it. What
 * nobody has asked for stays queued, so a push that came ahead of a reply can still be taken
 * later.
 */
#include "support/server/TestClient.h"

#include <algorithm>
#include <sstream>
#include <thread>

#include "localserver/Codes.h"
#include "platform/base/Log.h"

namespace velk::server {

// Port 0 stands for a server in this process, where waiting brings nothing more, so `take` then
// gives up after one pass.
TestClient::TestClient(Connector connector, int port) : mOverTcp(port != 0), mLink(false, std::move(connector)) {
  // Listening starts before `connect`, so that the connection event itself is not missed.
  for (int type = 0; type <= static_cast<int>(NetEventType::SFS_SOCKET_ERROR); ++type) {
    mLink.addEventListener(NetEventType{type}, [this](const NetEvent& event) { mEvents.push_back(event); });
  }
  mLink.connect(kLoopback, port);
  takeEvent(NetEventType::CONNECTION);
}

TestClient::TestClient(TestServer& server, const std::string& login) : TestClient(server.connector()) { enter(login); }

TestClient::TestClient(TestServer& server, const Preset& preset, const std::string& login)
    : TestClient(server.connector()) {
  // The account has to be in place before the login that looks for it.
  server.preset(login, preset);
  enter(login);
}

bool TestClient::enter(const std::string& login) {
  mLink.sendLogin(login, derivePassword(kClientVersion, kDefaultPasswordInfix, login), kZoneName,
                  makeObject({{"Ver", kClientVersion}}));
  mLink.sendExtension("RecvRoles", makeObject({{"p", kServerId}}));
  mLink.sendExtension("joinRoom", makeObject({{"RoleIndex", 0}}));
  // Only the answer to the last request is awaited; other events stay in `mEvents`. A reply
  // without a code counts as a refusal.
  const NetObjectPtr joined = takePush("joinRoom");
  if (joined && joined->intOr("code", RET_BAD_REQUEST) == RET_OK) return true;
  Log::fault("test client: {} could not enter", login);
  return false;
}

// An older push of the same command that was never taken would be returned as the reply. Without a
// reply the result is an empty object, so callers can read from it without a null check.
NetObjectPtr TestClient::ask(const std::string& command, NetEntries params) {
  mLink.sendExtension(command, makeObject(params));
  if (const NetObjectPtr reply = takePush(command)) return reply;
  Log::fault("test client: no reply to {}", command);
  return makeObject();
}

NetObjectPtr TestClient::role() { return ask("GetWorld")->getObject("role"); }

// Reads pairs of id and count with one character between numbers. In "11,3,12,1", item 12 is found
// on the second round and gives 1. The read of the last separator fails, which ends the loop.
int TestClient::count(int item) {
  std::istringstream bag(role()->getString("BagList"));
  char comma = 0;
  for (int id = 0, count = 0; bag >> id >> comma >> count; bag >> comma) {
    if (id == item) return count;
  }
  return 0;
}

NetObjectPtr TestClient::takeEvent(NetEventType type, std::chrono::milliseconds patience) {
  return take([&](const NetEvent& event) { return event.type == type; }, patience);
}

NetObjectPtr TestClient::takePush(const std::string& command) {
  const NetObjectPtr event = take([&](const NetEvent& candidate) {
    return candidate.type == NetEventType::EXTENSION_RESPONSE && candidate.params->stringOr("cmd") == command;
  });
  return event ? event->getObject("params") : nullptr;
}

NetObjectPtr TestClient::take(const std::function<bool(const NetEvent&)>& matches, std::chrono::milliseconds patience) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    mLink.processEvents();
    if (const auto event = std::ranges::find_if(mEvents, matches); event != mEvents.end()) {
      // Held before the erase, which destroys the event.
      const NetObjectPtr params = event->params;
      mEvents.erase(event);
      return params;
    }
    // Nothing more comes over a connection that has been lost.
    const bool lost =
        std::ranges::any_of(mEvents, [](const NetEvent& event) { return event.type == NetEventType::CONNECTION_LOST; });
    // Tested after the search, so what arrived before the connection was lost can still be taken.
    if (!mOverTcp || lost || std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace velk::server
