// The client object: one connection to a server, its requests, and its events queued for the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/link/NetObject.h"
#include "platform/link/Transport.h"

namespace velk {

struct Message;

enum class NetEventType {
  CONNECTION,          // "success"
  CONNECTION_LOST,     // the server closed the connection
  DISCONNECT,          // the server sent us away: "reason"
  IO_ERROR,            // a bad frame arrived
  CONNECTION_RETRY,    // the server announces an interruption
  CONNECTION_RESUME,   // and its end
  LOGIN,               // "user", "data"
  LOGIN_ERROR,         // "errorMessage"
  ROOM_JOIN,           // "room"
  ROOM_JOIN_ERROR,     // "errorMessage"
  USER_EXIT_ROOM,      // "user", "room"
  EXTENSION_RESPONSE,  // "cmd", "params"
  PUBLIC_MESSAGE,      // "user", "message", "data"
  SFS_SOCKET_ERROR,    // the socket failed
};

// Rooms and users are given by name; "data" and "params" are objects.
struct NetEvent {
  NetEventType type;
  NetObjectPtr params;
};

// Used from one thread. The socket's thread only queues events; `processEvents` delivers them.
class NetClient {
 public:
  using Listener = std::function<void(const NetEvent&)>;

  // In debug mode the kind and command of each message, never its content, go to the debug log.
  explicit NetClient(bool debug = false, Connector connector = connectTcp);
  ~NetClient();

  // Reads the default zone and the debug flag from an XML file, without connecting.
  bool loadConfig(const std::string& file);

  // One listener for each type of event.
  void addEventListener(NetEventType type, Listener listener);
  void removeAllEventListeners();

  // Drops any earlier connection. The outcome is a CONNECTION event.
  void connect(const std::string& host, int port);
  bool isConnected() const { return mConnected; }

  // The user name that the server confirmed at login.
  const std::string& myself() const { return mMyself; }

  // A listener may destroy the client; the events still queued go with it.
  void processEvents();

  // Requests are dropped while there is no connection. An empty zone means the configured one.
  void sendLogin(const std::string& name, const std::string& password, const std::string& zone, NetObjectPtr params);
  void sendJoinRoom(const std::string& room);
  // Without a room the request goes to the zone.
  void sendExtension(const std::string& command, NetObjectPtr params, const std::string& room = "");
  void sendPublicMessage(const std::string& text, NetObjectPtr data, const std::string& room);

 private:
  class Inbox;

  void send(const Message& message);
  void track(const NetEvent& event);

  bool mDebug;
  Connector mConnector;
  std::string mZone;
  std::string mMyself;
  bool mConnected = false;
  std::map<NetEventType, Listener> mListeners;
  std::shared_ptr<Inbox> mInbox;
  std::unique_ptr<Transport> mTransport;  // after mInbox: it must stop before its receiver goes
};

using NetClientPtr = boost::shared_ptr<NetClient>;

}  // namespace velk
