// The local server on a loopback port, served by a thread of its own until it is destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "localserver/ServerOptions.h"

namespace velk::server {

// What all connections together may hold: what is still to be written to them and what they have sent that is still to
// be answered. When one brings the sum past this, the one whose oldest held byte has waited longest is closed at once,
// and the next such until the sum is within it again, so that however many connect, the server needs no more than this
// beside its own memory. A byte waits for its connection from when it is sent to it until it is written, and from when
// it comes until the request that it begins is whole; a whole request that waits its turn waits for the server, and
// counts in the sum but ages nobody. Of connections whose bytes have waited as long, the one that holds most goes. So a
// player who reads what he is sent holds only fresh bytes, however busy the server and however seldom he holds nothing
// at all, and is never closed while a member who never reads, a reader slower than his room, or a sender of a frame
// that he never finishes holds older ones. It is the bound of one connection 32 times over, the replies of 500 players
// who each pipeline as many as the server lets wait, or some 50,000 lines of chat: far more than players who read ever
// hold together, and little for any machine that runs the game.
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
