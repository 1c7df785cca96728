#include "localserver/Server.h"

#include "localserver/Commands.h"
#include "localserver/model/Rivals.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/link/Wire.h"

namespace velk::server {
namespace {

using Kind = Message::Kind;

// Everybody shares one room, so that everybody hears the chat.
constexpr char kRoom[] = "The Lobby";
constexpr std::size_t kMaxLoginBytes = 255;
// Until the login, no frame may be longer than a login, which is well under a KiB with the longest name; so whoever
// has not logged in can make the server hold no more than this for him.
constexpr std::size_t kMostBytesBeforeLogin = 4 << 10;
constexpr std::size_t kMaxChatBytes = 512;

// The error message of a refused login; empty when it is good.
std::string loginRefusal(const NetObject& body, const ServerOptions& options) {
  const std::string user = body.stringOr("user");
  const NetObjectPtr params = body.findObject("params");
  if (user.empty() || user.size() > kMaxLoginBytes || !params || body.stringOr("zone") != kZoneName) {
    return std::to_string(LOGIN_ERR_FORM_A);
  }
  if (params->intOr("Ver") != options.clientVersion) {
    return std::to_string(LOGIN_ERR_VERSION) + (options.downloadUrl.empty() ? "" : "," + options.downloadUrl);
  }
  if (body.stringOr("password") != derivePassword(options.clientVersion, options.passwordInfix, user)) {
    return std::to_string(LOGIN_ERR_FORM_B);
  }
  return "";
}

Message response(const std::string& command, const NetObjectPtr& params) {
  return {Kind::Extension, makeObject({{"cmd", command}, {"params", params}})};
}

}  // namespace

struct Server::Session {
  void send(const Message& message) const { peer.send(encodeFrame(message)); }

  // A line is let through when it can have a turn of its own: the lines let through so far take turns one after the
  // other, and the last of those turns may end no later than a burst's worth of turns from now.
  bool maySpeak(std::int64_t now) {
    constexpr std::int64_t kTurnMs = 1000 / kChatLinesPerSecond;
    if (lastTurnEndsMs > now + (kChatBurst - 1) * kTurnMs) return false;
    lastTurnEndsMs = std::max(lastTurnEndsMs, now) + kTurnMs;
    return true;
  }

  Peer peer;
  std::int64_t connectedMs = 0;
  FrameDecoder decoder;
  Caller caller;
  // Of the speaker's lines; per connection, as an account has one at a time.
  std::int64_t lastTurnEndsMs = 0;
};

std::unique_ptr<Server> Server::open(const ServerOptions& options, std::string& error) {
  std::unique_ptr<Store> store = Store::open(options.dataDir, error);
  if (!store) return nullptr;
  auto game = std::make_unique<Game>(options, std::move(store));
  if (!game->addMissingKeys()) {
    error = fmt::format("cannot bring the save file in {} up to date", options.dataDir);
    return nullptr;
  }
  std::unique_ptr<Server> server(new Server(std::move(game)));
  server->transact(createRivals);
  return server;
}

Server::Server(std::unique_ptr<Game> game) : mGame(std::move(game)) {}

Server::~Server() = default;

int Server::connect(Peer peer) {
  // The ids grow, so the first that waits has waited longest.
  const auto waits = [](const auto& entry) { return !entry.second->caller.loggedIn(); };
  if (std::ranges::count_if(mSessions, waits) >= kMostWaitingLogins) {
    close(std::ranges::find_if(mSessions, waits)->first);
  }
  auto session = std::make_unique<Session>(Session{.peer = std::move(peer), .connectedMs = Clock::nowMs()});
  session->decoder.limitFrames(kMostBytesBeforeLogin);
  mSessions[++mLastConnection] = std::move(session);
  return mLastConnection;
}

void Server::receive(int connection, std::string_view bytes) {
  take(connection, bytes);
  while (answerNext(connection)) continue;
}

void Server::take(int connection, std::string_view bytes) {
  if (const auto entry = mSessions.find(connection); entry != mSessions.end()) entry->second->decoder.feed(bytes);
}

bool Server::answerNext(int connection) {
  const auto entry = mSessions.find(connection);
  if (entry == mSessions.end()) return false;
  Session& session = *entry->second;
  if (const std::optional<Message> message = session.decoder.next()) {
    handle(session, *message);
    return true;
  }
  if (session.decoder.failed()) {
    Log::error("server: closing a connection that sent a bad frame");
    close(connection);
  }
  return false;
}

std::size_t Server::heldBytes(int connection) const {
  const auto entry = mSessions.find(connection);
  return entry == mSessions.end() ? 0 : entry->second->decoder.heldBytes();
}

std::size_t Server::unfinishedBytes(int connection) const {
  const auto entry = mSessions.find(connection);
  return entry == mSessions.end() ? 0 : entry->second->decoder.unfinishedBytes();
}

void Server::disconnect(int connection) {
  const auto entry = mSessions.extract(connection);
  if (!entry || !entry.mapped()->caller.inRoom()) return;
  const Caller& caller = entry.mapped()->caller;
  sendToRoom({Kind::UserExitRoom, makeObject({{"user", caller.login}, {"room", kRoom}})});
  for (const Task& task : mGame->goOffline(caller.accountId)) transact(task);
}

void Server::close(int connection) {
  mSessions.at(connection)->peer.close();
  disconnect(connection);
}

void Server::tick() {
  const std::int64_t due = Clock::nowMs() - kLoginGraceMs;
  std::vector<int> late;
  for (const auto& [connection, session] : mSessions) {
    if (!session->caller.loggedIn() && session->connectedMs <= due) late.push_back(connection);
  }
  for (const int connection : late) close(connection);
  for (const Task& task : mGame->takeDueTimers()) transact(task);
}

void Server::transact(const Task& task) {
  mGame->transact([&] {
    task(*mGame);
    return true;
  });
  sendPushes();
}

void Server::handle(Session& session, const Message& message) {
  switch (message.kind) {
    case Kind::Login: return logIn(session, *message.body);
    case Kind::JoinRoom: return joinRoom(session, message.body->stringOr("room"));
    case Kind::Extension: return answer(session, *message.body);
    case Kind::PublicMessage:
      if (session.maySpeak(Clock::nowMs())) relay(session, *message.body);
      return;
    default: return;  // the other kinds are the server's to send
  }
}

void Server::logIn(Session& session, const NetObject& body) {
  const std::string refusal =
      session.caller.loggedIn() ? std::to_string(LOGIN_ERR_FORM_A) : loginRefusal(body, mGame->options());
  if (!refusal.empty()) return session.send({Kind::LoginError, makeObject({{"errorMessage", refusal}})});

  const std::string user = body.stringOr("user");
  for (const auto& [connection, other] : mSessions) {
    if (other->caller.login != user) continue;
    other->send({Kind::Disconnect, makeObject({{"reason", "logged in elsewhere"}})});
    close(connection);
    break;
  }
  session.caller.login = user;
  session.decoder.limitFrames(kMaxFrameBytes);
  session.send({Kind::Login, makeObject({{"user", user}, {"data", makeObject()}})});
  session.send(response("LOGIN_RET", makeObject({{"code", RET_OK}})));
}

// Only the "joinRoom" request lets a player in; asking for the room again afterwards is harmless.
void Server::joinRoom(Session& session, const std::string& room) {
  if (session.caller.inRoom() && room == kRoom) return session.send({Kind::JoinRoom, makeObject({{"room", kRoom}})});
  session.send({Kind::JoinRoomError, makeObject({{"errorMessage", "no such room"}})});
}

void Server::answer(Session& session, const NetObject& body) {
  const std::string command = body.stringOr("cmd");
  const NetObjectPtr params = body.findObject("params");
  const bool wasInRoom = session.caller.inRoom();
  const Reply reply = runCommand(*mGame, session.caller, command, params ? params : makeObject());
  if (reply) session.send(response(command, reply));
  if (session.caller.inRoom() && !wasInRoom) {
    mGame->goOnline(session.caller.accountId);
    joinRoom(session, kRoom);
  }
  sendPushes();
}

// The name beside a line is the account's, whatever the sender claims, and the line is one line.
void Server::relay(const Session& session, const NetObject& body) {
  const std::string message = body.stringOr("message");
  if (!session.caller.inRoom() || message.size() > kMaxChatBytes) return;
  const std::optional<std::string> text = singleLine(message);
  if (!text) return;
  transact([&](Game& game) {
    const Account* sender = game.account(session.caller.accountId);
    if (!sender) return;
    const NetObjectPtr data = makeObject({{"Name", sender->name}});
    sendToRoom({Kind::PublicMessage, makeObject({{"user", session.caller.login}, {"message", *text}, {"data", data}})});
  });
}

void Server::sendPushes() {
  for (const Push& push : mGame->takePushes()) {
    for (const auto& [connection, session] : mSessions) {
      const Caller& caller = session->caller;
      if (caller.inRoom() && caller.accountId == push.accountId) session->send(response(push.command, push.params));
    }
  }
}

void Server::sendToRoom(const Message& message) {
  const std::string frame = encodeFrame(message);
  for (const auto& [connection, session] : mSessions) {
    if (session->caller.inRoom()) session->peer.send(frame);
  }
}

}  // namespace velk::server
