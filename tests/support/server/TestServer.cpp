#include "support/server/TestServer.h"

#include <stdexcept>

#include "localserver/Game.h"
#include "localserver/Server.h"
#include "platform/link/Wire.h"

namespace velk::server {
namespace {

using Kind = Message::Kind;

template <class T>
T takeFirst(std::multimap<std::string, T>& map, const std::string& key) {
  const auto entry = map.lower_bound(key);
  return entry != map.end() && entry->first == key ? std::move(map.extract(entry).mapped()) : T();
}

std::string extensionFrame(const TestServer::Packet& packet) {
  return encodeFrame({Kind::Extension, makeObject({{"cmd", packet.command}, {"params", packet.params}})});
}

// The extension request or reply in a frame; nothing for any other bytes.
std::optional<TestServer::Packet> packetIn(std::string_view frame) {
  FrameDecoder decoder;
  decoder.feed(frame);
  const std::optional<Message> message = decoder.next();
  if (!message || message->kind != Kind::Extension) return std::nullopt;
  const NetObjectPtr params = message->body->findObject("params");
  return TestServer::Packet{message->body->stringOr("cmd"), params ? params : makeObject()};
}

}  // namespace

class TestServer::Line final : public Transport {
 public:
  Line(TestServer& owner, Receiver& receiver) : mOwner(&owner), mReceiver(receiver) {
    owner.mLines.push_back(this);
    receiver.onConnected(!owner.mRefusing);
    mConnection = owner.mServer->connect(
        {.send = [this](std::string_view frame) { fromServer(frame); }, .close = [this] { mClosed = true; }});
  }

  ~Line() override {
    if (!mOwner) return;
    std::erase(mOwner->mLines, this);
    cut();
  }

  void send(std::string frame) override {
    if (mClosed) return;
    if (std::optional<Packet> request = packetIn(frame)) {
      mOwner->mRequests.push_back({request->command, request->params->clone()});
      if (const NetObjectPtr answer = takeFirst(mOwner->mAnswers, request->command)) {
        if (const NetValue* p = request->params->find("p"); p && !answer->contains("p")) answer->put("p", *p);
        return queue(extensionFrame({request->command, answer}));
      }
      if (mOwner->mRequestFilter) mOwner->mRequestFilter(*request);
      if (!request->params) return;
      frame = extensionFrame(*request);
    }
    mOwner->mServer->receive(mConnection, frame);
  }

  void poll() override {
    if (mOwner) mOwner->mServer->tick();
    if (mOwner && mOwner->mHeld && !mClosed) return;
    mReceiver.onBytes(std::exchange(mWaiting, {}));
    if (mClosed) mReceiver.onEnded(End::ClosedByPeer);
  }

  void queue(std::string_view bytes) { mWaiting += bytes; }

  // What was on its way is lost.
  void cut() {
    mClosed = true;
    mOwner->mServer->disconnect(mConnection);
    mWaiting.clear();
  }

  void forgetOwner() { mOwner = nullptr; }

 private:
  void fromServer(std::string_view frame) {
    std::optional<Packet> reply = packetIn(frame);
    if (!reply) return queue(frame);
    if (const auto change = takeFirst(mOwner->mAlterations, reply->command)) change(*reply->params);
    if (mOwner->mReplyFilter) mOwner->mReplyFilter(*reply);
    if (reply->params) queue(extensionFrame(*reply));
  }

  TestServer* mOwner;
  Receiver& mReceiver;
  int mConnection = 0;
  std::string mWaiting;
  bool mClosed = false;
};

TestServer::TestServer(ServerOptions options) {
  if (!options.seed) options.seed = 1;
  std::string error;
  mServer = Server::open(options, error);
  if (!mServer) throw std::runtime_error(error);
}

TestServer::~TestServer() {
  mReplyFilter = {};
  cutConnections();
  for (Line* line : mLines) line->forgetOwner();
}

Connector TestServer::connector() {
  return [this](const std::string&, int, Transport::Receiver& receiver) {
    return std::make_unique<Line>(*this, receiver);
  };
}

void TestServer::preset(const std::string& login, const Preset& preset) {
  edit(login, [&](Account& account) { applyPreset(preset, account); });
}

void TestServer::edit(const std::string& login, const std::function<void(Account&)>& change) {
  transact([&](Game& game) {
    if (!game.accountOf(login)) equipNewPlayer(game.addAccount(login));
    change(*game.accountOf(login));
  });
}

void TestServer::transact(const Task& task) { mServer->transact(task); }

void TestServer::alterNext(const std::string& command, std::function<void(NetObject&)> change) {
  mAlterations.emplace(command, std::move(change));
}

void TestServer::answerNext(const std::string& command, NetObjectPtr reply) {
  mAnswers.emplace(command, std::move(reply));
}

void TestServer::refuseNext(const std::string& command, int code) { answerNext(command, makeObject({{"code", code}})); }

void TestServer::push(const std::string& command, NetObjectPtr params) {
  sendBytes(extensionFrame({command, std::move(params)}));
}

void TestServer::sendBytes(const std::string& bytes) {
  for (Line* line : mLines) line->queue(bytes);
}

void TestServer::cutConnections() {
  for (Line* line : mLines) line->cut();
}

}  // namespace velk::server
