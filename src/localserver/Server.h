// The game server without a network: bytes in, bytes out. It is used from one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "localserver/ServerOptions.h"

namespace velk {
class NetObject;
struct Message;
}  // namespace velk

namespace velk::server {

class Game;

// A connection that has not logged in by then is closed. Of those that wait to, no more than this many are kept: the
// one that has waited longest makes room for the next, so that idle connections cannot keep a new player out.
// Logged in is when the server has accepted the login message, not when the player enters the room: a connection to the
// zone logs in to ask for the server list and never enters.
constexpr std::int64_t kLoginGraceMs = 10'000;
constexpr int kMostWaitingLogins = 256;
// A speaker is heard this many lines at once, and then this many a second; the rest are dropped. So the chat that any
// speaker sends a member stays well within what a member on a slow line can read.
constexpr int kChatBurst = 10;
constexpr int kChatLinesPerSecond = 5;

class Server {
 public:
  // The far end of a connection. Neither call may come back into the server.
  struct Peer {
    std::function<void(std::string_view bytes)> send;
    std::function<void()> close;
  };

  // Null, with the reason in `error`, when the save cannot be opened.
  static std::unique_ptr<Server> open(const ServerOptions& options, std::string& error);
  ~Server();

  // Returns the connection's id. An id that has been closed is ignored from then on.
  int connect(Peer peer);
  // Answers every whole request in the bytes before it returns.
  void receive(int connection, std::string_view bytes);
  // The same in steps, for taking turns between connections: `take` keeps the bytes, and `answerNext` answers the
  // oldest whole request among those kept. False when there is none.
  void take(int connection, std::string_view bytes);
  bool answerNext(int connection);
  void disconnect(int connection);
  // The memory that the bytes kept of a connection take, until they have been answered.
  std::size_t heldBytes(int connection) const;
  // Of those, the bytes of a request that the connection has begun and not yet sent all of.
  std::size_t unfinishedBytes(int connection) const;

  // Runs the timers that are due by the clock.
  void tick();

  // Runs a task as one transaction and sends its pushes.
  void transact(const std::function<void(Game&)>& task);

 private:
  struct Session;

  explicit Server(std::unique_ptr<Game> game);

  void handle(Session& session, const Message& message);
  void logIn(Session& session, const NetObject& body);
  void joinRoom(Session& session, const std::string& room);
  void answer(Session& session, const NetObject& body);
  void relay(const Session& session, const NetObject& body);
  void sendPushes();
  void sendToRoom(const Message& message);
  void close(int connection);

  std::unique_ptr<Game> mGame;
  std::map<int, std::unique_ptr<Session>> mSessions;
  int mLastConnection = 0;
};

}  // namespace velk::server
