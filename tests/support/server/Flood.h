// Connections to a server on loopback that pipeline one request, or one line of chat, over and over as fast as the
// server takes it. They are written to on a thread of their own, from the moment they are made until they are
// destroyed.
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
  // Those that do not read leave the replies to pile up in the server, if it lets them.
  bool readsReplies = false;
  // Of those that read, the most bytes a second that each takes; 0 for as fast as it can.
  int readsBytesPerSecond = 0;
};

class Flood {
 public:
  // Each connection logs in as an account of its own.
  Flood(int port, const std::vector<Pipeline>& pipelines);
  Flood(const Flood&) = delete;
  ~Flood();

  // Of those that the server has closed so far.
  int dropped() const { return mDropped; }

 private:
  struct Line;

  void pour();

  std::vector<Line> mLines;
  std::atomic<int> mDropped = 0;
  std::atomic<bool> mStopping = false;
  std::thread mThread;
};

}  // namespace velk::server
