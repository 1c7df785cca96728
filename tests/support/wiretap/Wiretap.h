// Sits on the client's connection: notes what passes, and lets a test change, delay or make up what the server says.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/link/Transport.h"
#include "platform/link/Wire.h"

namespace velk {

// It must outlive the connections that it makes. A login goes by the command "login" and a chat line by "chat".
class Wiretap {
 public:
  using Edit = std::function<void(NetObject& params)>;
  using EditAny = std::function<void(const std::string& command, NetObject& params)>;
  using Watcher = std::function<void(const std::string& command)>;

  struct Packet {
    std::string command;
    NetObjectPtr params;
    std::string room;
  };

  Connector around(Connector connector);

  // Everything so far, oldest first.
  const std::vector<Packet>& requests() const { return mRequests; }
  const std::vector<Packet>& replies() const { return mReplies; }
  std::vector<std::string> commands() const;
  int count(std::string_view command) const;
  // The parameters of the latest one. If there is none, the test fails and the object is empty.
  NetObjectPtr lastRequest(std::string_view command) const;
  NetObjectPtr lastReply(std::string_view command) const;
  // The parameters of the latest reply of the command that holds the key, kept past `forget`; null if none came.
  NetObjectPtr lastReplyWith(const std::string& command, const std::string& key) const;
  int connections() const { return mConnections; }
  bool hasLine() const { return mLine != nullptr; }
  void forget();

  // Each of these applies once, to the next request or reply of that command.
  // The server never sees the request; the client gets this reply, or with null none at all.
  void answerWith(const std::string& command, NetObjectPtr reply);
  // The same with the request's "p" and this "code".
  void refuse(const std::string& command, int code);
  void editRequest(const std::string& command, Edit edit);
  // The server has acted on the request.
  void editReply(const std::string& command, Edit edit);
  // In seconds of the test's clock. What follows on the connection waits behind it.
  void delayReply(const std::string& command, float seconds);

  // These last until they are replaced. The watcher may set a rule for the very request that it hears of.
  void watchRequests(Watcher watcher) { mWatcher = std::move(watcher); }
  void editEveryReply(EditAny edit) { mEditEveryReply = std::move(edit); }

  // These reach the client in its next frame.
  void push(const std::string& command, NetObjectPtr params);
  void push(const Message& message);
  void pushBytes(std::string bytes);
  void cut(Transport::End how = Transport::End::ClosedByPeer);

 private:
  class Line;
  using Answer = std::function<NetObjectPtr(const NetObject& request)>;

  // False keeps it from the server.
  bool passRequest(const Message& message);
  // When it is due.
  std::int64_t passReply(const Message& message);

  Line* mLine = nullptr;
  int mConnections = 0;
  std::vector<Packet> mRequests;
  std::vector<Packet> mReplies;
  std::map<std::pair<std::string, std::string>, NetObjectPtr> mLastReplyWith;  // by command and key
  std::multimap<std::string, Answer> mAnswers;
  std::multimap<std::string, Edit> mRequestEdits;
  std::multimap<std::string, Edit> mReplyEdits;
  std::multimap<std::string, float> mDelays;
  EditAny mEditEveryReply;
  Watcher mWatcher;
};

}  // namespace velk
