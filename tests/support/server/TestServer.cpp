/*
 * Runs a Server inside the test and hands out transports that call it directly. A frame goes to
 * the server within `send`; what the server says gathers in `mWaiting` until the client polls.
 * Lines enter and remove themselves in the server's list, and are told when it goes, so that
 * either may end first.
 */
#include "support/server/TestServer.h"

#include <stdexcept>
#include <thread>

#include "localserver/Game.h"
#include "localserver/Server.h"

namespace velk::server {

class TestServer::Line final : public Transport {
 public:
  Line(TestServer& owner, Receiver& receiver) : mOwner(&owner), mReceiver(receiver) {
    owner.mLines.push_back(this);
    receiver.onConnected(!owner.mRefusing);
    mConnection = owner.mServer->connect(
        {.send = [this](std::string_view frame) { mWaiting += frame; }, .close = [this] { mClosed = true; }});
  }

  ~Line() override {
    // Without an owner there is neither a list to leave nor a server to tell.
    if (!mOwner) return;
    std::erase(mOwner->mLines, this);
    cut();
  }

  void send(std::string frame) override {
    if (mClosed) return;
    const auto serve = [&] { mOwner->mServer->receive(mConnection, frame); };
    // The thread is joined at once, so the request has been handled when `send` returns, either
    // way.
    mOwner->mOnOwnThread ? std::thread(serve).join() : serve();
  }

  void poll() override {
    if (mOwner) mOwner->mServer->tick();
    // Emptied before the client is called, since its handlers may send, and the answers to that
    // must wait for the next poll.
    mReceiver.onBytes(std::exchange(mWaiting, {}));
    // After the bytes, so that the client hears the server's last words before the end.
    if (mClosed) mReceiver.onEnded(End::ClosedByPeer);
  }

  // What was on its way is lost.
  void cut() {
    mClosed = true;
    mOwner->mServer->disconnect(mConnection);
    // After the disconnect, so that anything the server says during it is dropped too.
    mWaiting.clear();
  }

  void forgetOwner() { mOwner = nullptr; }

 private:
  TestServer* mOwner;
  Receiver& mReceiver;
  int mConnection = 0;
  std::string mWaiting;
  bool mClosed = false;
};

TestServer::TestServer(ServerOptions options) {
  // A fixed seed makes runs repeatable.
  if (!options.seed) options.seed = 1;
  std::string error;
  mServer = Server::open(options, error);
  if (!mServer) throw std::runtime_error(error);
}

// The lines are cut while the server still exists. One that lives on is then closed: it sends
// nothing, and its poll reports the end.
TestServer::~TestServer() {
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

void TestServer::cutConnections() {
  for (Line* line : mLines) line->cut();
}

}  // namespace velk::server
