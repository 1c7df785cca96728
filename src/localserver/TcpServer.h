// The local server on a loopback port, served by a thread of its own until it is destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "localserver/ServerOptions.h"

namespace velk::server {

// What all connections together may hold: what is still to be written to them and what they have sent that is still to
// be answered. When one brings the sum past this, the one that has held bytes longest without a break is closed at
// once, and the next such until the sum is within it again, so that however many connect, the server needs no more than
// this beside its own memory. A player who reads his replies holds nothing again once he has read them, and so is never
// closed while somebody else has held bytes for longer, however little each of them holds. It is the bound of one
// connection 32 times over, the replies of 500 players who each pipeline as many as the server lets wait, or some
// 50,000 lines of chat: far more than players who read ever hold together, and little for any machine that runs the
// game.
constexpr std::size_t kMostHeldBytes = 32 << 20;

class TcpServer {
 public:
  struct Failure {
    // Something else listens there, most likely another Velk server. The save has not been touched.
    bool portTaken = false;
    std::string reason;
  };

  // Null when it cannot start. Otherwise it accepts connections from the moment this returns. All its connections
  // together hold no more than `mostHeldBytes`.
  static std::unique_ptr<TcpServer> start(ServerOptions options, Failure& failure,
                                          std::size_t mostHeldBytes = kMostHeldBytes);
  ~TcpServer();

  int port() const;

 private:
  struct Listener;

  explicit TcpServer(std::unique_ptr<Listener> listener);

  std::unique_ptr<Listener> mListener;
};

}  // namespace velk::server
