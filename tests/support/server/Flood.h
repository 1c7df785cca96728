// Connections to a server on loopback that pipeline one request, or one line of chat, over and over as fast as the
// server takes it, or at a pace. Each logs in as it is made; after that they are written to on a thread of their own
// until they are destroyed.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/link/NetObject.h"

namespace velk::server {

struct Pipeline {
  int connections = 1;
  std::string command;
  NetObjectPtr params = makeObject();
  // Said to the room in place of the request, when there is one.
  std::string chat;
  // Of each connection, after its login and its entry into the game.
  int requests = 0;
  // The most that each sends a second; 0 for as fast as the server takes them. Those that keep a pace take their turns
  // evenly through each second, as people who talk do not all talk at once, or all at the same moments when `together`.
  int requestsPerSecond = 0;
  bool together = false;
  // Those that do not read leave the replies to pile up in the server, if it lets them.
  bool readsReplies = false;
  // Of those that read, the most bytes a second that each takes; 0 for as fast as it can.
  int readsBytesPerSecond = 0;
};

// The login of an account of that name, which the server accepts.
std::string loginFrame(const std::string& login);
// Login, roles and room at once, without waiting for the answers, as a client may.
std::string enteringBytes(const std::string& login);

class Flood {
 public:
  // Each connection logs in as an account of its own.
  Flood(int port, const std::vector<Pipeline>& pipelines);
  Flood(const Flood&) = delete;
  ~Flood();

  // Of those that the server has closed so far, in all or of one pipeline, counted in the order given.
  int dropped() const;
  int dropped(std::size_t pipeline) const { return mDropped[pipeline]; }

 private:
  struct Line;

  // Until the server has answered the logins of the connections from `first` on.
  void awaitLogins(std::size_t first) const;
  void pour();

  std::vector<Line> mLines;
  std::vector<std::atomic<int>> mDropped;
  std::atomic<bool> mStopping = false;
  std::thread mThread;
};

}  // namespace velk::server
