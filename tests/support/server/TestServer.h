// The local server in the test's own thread, behind the real wire format, with ways to tamper with the line.
#pragma once

#include <functional>
#include <memory>

#include "localserver/ServerOptions.h"
#include "platform/link/NetObject.h"
#include "platform/link/Transport.h"
#include "support/server/Preset.h"

namespace velk::server {

class Game;
class Server;

// A request is answered as it is sent; the client sees the reply at its next `processEvents`, which also runs the
// server's timers. The server and its clients may be destroyed in any order.
class TestServer {
 public:
  // A request or a reply on its way. A filter may change it, and drops it by setting `params` to null.
  struct Packet {
    std::string command;
    NetObjectPtr params;
  };
  using Filter = std::function<void(Packet&)>;

  // Seeded, unless the options say otherwise, and in memory unless they name a folder.
  explicit TestServer(ServerOptions options = {});
  ~TestServer();

  // For a NetClient. Host and port are ignored.
  Connector connector();

  // Both make the account when the login has none yet.
  void preset(const std::string& login, const Preset& preset);
  void edit(const std::string& login, const std::function<void(Account&)>& change);
  void transact(const std::function<void(Game&)>& task);

  // The filters see extension requests, and extension replies and pushes. An empty one lets everything through.
  void filterRequests(Filter filter) { mRequestFilter = std::move(filter); }
  void filterReplies(Filter filter) { mReplyFilter = std::move(filter); }
  // Changes the next reply to a command. The server has applied the request all the same.
  void alterNext(const std::string& command, std::function<void(NetObject&)> change);
  // Answers the next request of a command in the server's place, which never sees it.
  void answerNext(const std::string& command, NetObjectPtr reply);
  void refuseNext(const std::string& command, int code);

  // While held, everything for the clients waits, in order.
  void hold(bool held) { mHeld = held; }
  // To every client.
  void push(const std::string& command, NetObjectPtr params);
  void sendBytes(const std::string& bytes);
  void cutConnections();
  void refuseConnections(bool refused) { mRefusing = refused; }

  // Every extension request so far, oldest first.
  const std::vector<Packet>& requests() const { return mRequests; }

 private:
  class Line;

  Filter mRequestFilter;
  Filter mReplyFilter;
  std::multimap<std::string, std::function<void(NetObject&)>> mAlterations;
  std::multimap<std::string, NetObjectPtr> mAnswers;
  bool mHeld = false;
  bool mRefusing = false;
  std::vector<Packet> mRequests;
  std::vector<Line*> mLines;
  std::unique_ptr<Server> mServer;
};

}  // namespace velk::server
