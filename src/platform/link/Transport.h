// A byte pipe to the server: a TCP socket in the game, a direct call in tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velk {

class Transport {
 public:
  enum class End { ClosedByPeer, SocketError };

  // Called from whichever thread the transport works on, and never after the transport is destroyed.
  class Receiver {
   public:
    virtual void onConnected(bool success) = 0;
    virtual void onBytes(std::string_view bytes) = 0;
    virtual void onEnded(End how) = 0;

   protected:
    ~Receiver() = default;
  };

  // Destroying a transport closes it.
  virtual ~Transport() = default;
  virtual void send(std::string bytes) = 0;

  // Called on the owner's thread before each delivery of events, for a transport that has no thread of its own.
  virtual void poll() {}
};

// Starts connecting; the outcome goes to the receiver.
using Connector = std::function<std::unique_ptr<Transport>(const std::string& host, int port, Transport::Receiver&)>;

// A socket served by a thread of its own.
std::unique_ptr<Transport> connectTcp(const std::string& host, int port, Transport::Receiver& receiver);

}  // namespace velk
