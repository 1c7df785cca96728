// The local server on a loopback port, served by a thread of its own until it is destroyed.
#pragma once

#include <memory>
#include <string>

#include "localserver/ServerOptions.h"

namespace velk::server {

class TcpServer {
 public:
  struct Failure {
    // Something else listens there, most likely another Velk server. The save has not been touched.
    bool portTaken = false;
    std::string reason;
  };

  // Null when it cannot start. Otherwise it accepts connections from the moment this returns.
  static std::unique_ptr<TcpServer> start(ServerOptions options, Failure& failure);
  ~TcpServer();

  int port() const;

 private:
  struct Listener;

  explicit TcpServer(std::unique_ptr<Listener> listener);

  std::unique_ptr<Listener> mListener;
};

}  // namespace velk::server
