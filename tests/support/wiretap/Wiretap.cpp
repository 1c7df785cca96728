/*
 * Wraps a connector so that its connections run through a `Line`, which decodes both directions
 * into messages, applies the test's rules and encodes them again. Requests are handled as the
 * client sends them. What the real transport reports is stored under a lock and worked off in
 * `poll`, so rules and records need no lock of their own. Deliveries to the client then stand in
 * one queue, whose order is kept even when one of them is delayed.
 */
#include "support/wiretap/Wiretap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <ranges>

#include "platform/base/Clock.h"

namespace velk {
namespace {

// Names a message and gives access to its parameters. They are not cloned here: callers edit
// through `params` and count on the change being in the message when it is encoded.
Wiretap::Packet describe(const Message& message) {
  const NetObjectPtr& body = message.body;
  switch (message.kind) {
    case Message::Kind::Extension: return {body->stringOr("cmd"), body->getObject("params"), body->stringOr("room")};
    case Message::Kind::Login: return {"login", body};
    case Message::Kind::PublicMessage: return {"chat", body, body->stringOr("room")};
    case Message::Kind::JoinRoom: return {"join", body, body->stringOr("room")};
    default: return {"other", body};
  }
}

// Equal keys in a multimap keep the order in which they were added, so two rules for one command
// serve its first and second message. The rule leaves the map before it is run, so it may set
// another for the same command.
template <class Rule>
std::optional<Rule> takeRule(std::multimap<std::string, Rule>& rules, const std::string& command) {
  const auto first = rules.lower_bound(command);
  if (first == rules.end() || first->first != command) return {};
  return std::move(rules.extract(first).mapped());
}

NetObjectPtr latest(const std::vector<Wiretap::Packet>& packets, std::string_view command, const char* kind) {
  std::string seen;
  for (const auto& packet : packets | std::views::reverse) {
    if (packet.command == command) return packet.params;
    // The walk goes backwards, so each name is put in front to list them oldest first.
    seen = " " + packet.command + seen;
  }
  ADD_FAILURE() << "No " << kind << " \"" << command << "\" among:" << seen;
  return makeObject();
}

}  // namespace

// One connection. The real transport may call from its own thread; the client is called only from `poll`.
class Wiretap::Line final : public Transport, private Transport::Receiver {
 public:
  Line(Wiretap& tap, const Connector& connector, const std::string& host, int port, Transport::Receiver& client)
      : mTap(tap), mClient(client), mServer(connector(host, port, *this)) {
    // The newest connection is the one that `push` and `cut` act on.
    mTap.mLine = this;
  }

  ~Line() override {
    // A client may open a new connection before it drops the old one; the old one must not clear
    // the pointer to the new.
    if (mTap.mLine == this) mTap.mLine = nullptr;
  }

  void send(std::string bytes) override {
    mFromClient.feed(bytes);
    // The bytes may hold several frames or part of one; the decoder keeps an unfinished one for
    // the next call.
    while (const auto message = mFromClient.next()) {
      // Encoded afresh, so that edits are sent. After a cut there is no server, and requests are
      // noted but go nowhere.
      if (mTap.passRequest(*message) && mServer) mServer->send(encodeFrame(*message));
    }
  }

  // The order lets a reply through in one poll: the transport reports it, the arrival step decodes
  // and queues it, and the loop hands it over if it is due.
  void poll() override {
    if (mServer) mServer->poll();
    for (const auto& arrival : takeArrivals()) arrival();
    // Only the front is tested, so a late reply holds back those behind it. The client may send
    // from its handler, and an answer made up for that joins this same queue; adding to the end of
    // a deque leaves the running front element in place.
    for (; !mDeliveries.empty() && mDeliveries.front().due <= Clock::nowMs(); mDeliveries.pop_front()) {
      mDeliveries.front().deliver();
    }
  }

  void deliver(const Message& message) {
    // Before the encoding, since this is where the reply is edited.
    const std::int64_t due = mTap.passReply(message);
    deliverBytes(encodeFrame(message), due);
  }

  // With due 0 the bytes go as soon as those ahead of them have gone.
  void deliverBytes(std::string bytes, std::int64_t due = 0) {
    mDeliveries.push_back({due, [this, bytes] { mClient.onBytes(bytes); }});
  }

  // The transport is destroyed first, so that it can report nothing more. Then all that was on its
  // way is dropped, and the end is the one thing left for the client to hear.
  void cut(End how) {
    mServer.reset();
    takeArrivals();
    mDeliveries.clear();
    deliverEnd(how);
  }

 private:
  using Step = std::function<void()>;
  struct Delivery {
    std::int64_t due;
    Step deliver;
  };

  void onConnected(bool success) override {
    arrive([this, success] { mClient.onConnected(success); });
  }

  void onBytes(std::string_view bytes) override {
    // Copied, because the view need not outlive this call.
    arrive([this, bytes = std::string(bytes)] {
      mFromServer.feed(bytes);
      while (const auto message = mFromServer.next()) deliver(*message);
      EXPECT_FALSE(mFromServer.failed()) << "The server sent a bad frame";
    });
  }

  void onEnded(End how) override {
    arrive([this, how] { deliverEnd(how); });
  }

  // Queued like the replies, so an end reported by the server comes after a delayed reply, not
  // ahead of it.
  void deliverEnd(End how) {
    mDeliveries.push_back({0, [this, how] { mClient.onEnded(how); }});
  }

  void arrive(Step step) {
    std::scoped_lock lock(mMutex);
    mArrivals.push_back(std::move(step));
  }

  // Takes the whole list at once, so the lock is not held while the steps run. `cut` calls it just
  // to throw them away.
  std::vector<Step> takeArrivals() {
    std::scoped_lock lock(mMutex);
    return std::exchange(mArrivals, {});
  }

  Wiretap& mTap;
  Transport::Receiver& mClient;
  FrameDecoder mFromClient;
  FrameDecoder mFromServer;
  std::mutex mMutex;
  std::vector<Step> mArrivals;
  std::deque<Delivery> mDeliveries;
  std::unique_ptr<Transport> mServer;  // last: it may call at once, and must stop first
};

Connector Wiretap::around(Connector connector) {
  return [this, connector](const std::string& host, int port, Transport::Receiver& client) {
    ++mConnections;
    return std::make_unique<Line>(*this, connector, host, port, client);
  };
}

std::vector<std::string> Wiretap::commands() const {
  std::vector<std::string> commands;
  for (const Packet& request : mRequests) commands.push_back(request.command);
  return commands;
}

int Wiretap::count(std::string_view command) const {
  return static_cast<int>(std::ranges::count(mRequests, command, &Packet::command));
}

NetObjectPtr Wiretap::lastRequest(std::string_view command) const { return latest(mRequests, command, "request"); }

NetObjectPtr Wiretap::lastReply(std::string_view command) const { return latest(mReplies, command, "reply"); }

// Unlike `lastReply`, finding nothing is no failure here, so a test can use it to ask whether a
// reply has come.
NetObjectPtr Wiretap::lastReplyWith(const std::string& command, const std::string& key) const {
  const auto found = mLastReplyWith.find({command, key});
  return found == mLastReplyWith.end() ? nullptr : found->second;
}

// Rules not yet used, the count of connections and the replies kept by key all stay.
void Wiretap::forget() {
  mRequests.clear();
  mReplies.clear();
}

void Wiretap::answerWith(const std::string& command, NetObjectPtr reply) {
  mAnswers.emplace(command, [reply](const NetObject&) { return reply; });
}

void Wiretap::refuse(const std::string& command, int code) {
  mAnswers.emplace(command, [code](const NetObject& request) {
    NetObjectPtr reply = makeObject({{"code", code}});
    // Copied from the request as it stands after any edit; without a "p" there, the reply has none
    // either.
    if (const NetValue* p = request.find("p")) reply->put("p", *p);
    return reply;
  });
}

void Wiretap::editRequest(const std::string& command, Edit edit) { mRequestEdits.emplace(command, std::move(edit)); }

void Wiretap::editReply(const std::string& command, Edit edit) { mReplyEdits.emplace(command, std::move(edit)); }

void Wiretap::delayReply(const std::string& command, float seconds) { mDelays.emplace(command, seconds); }

void Wiretap::push(const std::string& command, NetObjectPtr params) {
  // Goes the way of a real reply, so it is noted, and the edits and delays set for the command
  // apply to it.
  push({Message::Kind::Extension, makeObject({{"cmd", command}, {"params", params}})});
}

void Wiretap::push(const Message& message) {
  // The assertion fails the test and returns from this function, which works only in functions
  // that return void.
  ASSERT_TRUE(mLine) << "The client has no connection";
  mLine->deliver(message);
}

// These bytes skip the decoder, the record and the rules, so they need not form a whole frame.
void Wiretap::pushBytes(std::string bytes) {
  ASSERT_TRUE(mLine) << "The client has no connection";
  mLine->deliverBytes(std::move(bytes));
}

void Wiretap::cut(Transport::End how) {
  ASSERT_TRUE(mLine) << "The client has no connection";
  mLine->cut(how);
}

bool Wiretap::passRequest(const Message& message) {
  const Packet request = describe(message);
  // Cloned before any edit, so the record shows what the client sent rather than what the server
  // got.
  mRequests.push_back({request.command, request.params->clone(), request.room});
  // Called before the rules are looked up, so that one it sets now applies to this request.
  if (mWatcher) mWatcher(request.command);
  if (const auto edit = takeRule(mRequestEdits, request.command)) (*edit)(*request.params);

  const auto answer = takeRule(mAnswers, request.command);
  if (!answer) return true;
  // The answer sees the edited parameters. A null one sends nothing, yet the request is still kept
  // from the server.
  if (const NetObjectPtr reply = (*answer)(*request.params)) push(request.command, reply);
  return false;
}

std::int64_t Wiretap::passReply(const Message& message) {
  const Packet reply = describe(message);
  if (const auto edit = takeRule(mReplyEdits, reply.command)) (*edit)(*reply.params);
  // Runs after the edit for the single command, so it has the last word.
  if (mEditEveryReply && message.kind == Message::Kind::Extension) mEditEveryReply(reply.command, *reply.params);
  // Noted after the edits, as the client will see it, and at once, even if the delivery is
  // delayed.
  mReplies.push_back(reply);
  // Files the reply under each of its keys. One with "code" and "p" replaces both entries of its
  // command; a later one with just "code" leaves the entry for "p" as it was.
  for (const auto& entry : *reply.params) mLastReplyWith[{reply.command, entry.first}] = reply.params;

  const auto delay = takeRule(mDelays, reply.command);
  // A delay of 0.5 gives the present time plus 500 ms, counted from when the reply is processed
  // here.
  return delay ? Clock::nowMs() + static_cast<std::int64_t>(*delay * 1000) : 0;
}

}  // namespace velk
