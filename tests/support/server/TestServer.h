// The local server in the test's own thread, behind the real wire format. A Wiretap can tamper with the line.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "localserver/ServerOptions.h"
#include "platform/link/Transport.h"
#include "support/server/Preset.h"

namespace velk::server {

class Game;
class Server;

// A request is answered as it is sent; the client sees the reply at its next `processEvents`, which also runs the
// server's timers. The server and its clients may be destroyed in any order.
class TestServer {
 public:
  // Seeded, unless the options say otherwise, and in memory unless they name a folder.
  explicit TestServer(ServerOptions options = {});
  ~TestServer();

  // For a NetClient. Host and port are ignored.
  Connector connector();

  // Both make the account when the login has none yet.
  void preset(const std::string& login, const Preset& preset);
  void edit(const std::string& login, const std::function<void(Account&)>& change);
  void transact(const std::function<void(Game&)>& task);

  void cutConnections();
  void refuseConnections(bool refused) { mRefusing = refused; }
  // The sender still waits, but the work is not on its thread's clock, as in the real program.
  void answerOnOwnThread() { mOnOwnThread = true; }

 private:
  class Line;

  bool mRefusing = false;
  bool mOnOwnThread = false;
  std::vector<Line*> mLines;
  std::unique_ptr<Server> mServer;
};

}  // namespace velk::server
