#include "localserver/TcpServer.h"

#include "platform/link/SocketStream.h"
//
#include <fmt/core.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <map>
#include <thread>

#include "localserver/Server.h"

namespace velk::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kTickInterval{100};
// A connection with more of its replies than this still to be written gets no answer, and nothing more is read from
// it, until its peer reads. So a peer that sends without reading costs the server this much and fills its own socket.
constexpr std::size_t kMostUnsentBytes = 64 << 10;
// And the socket holds no more than about twice this, where the system would otherwise let it grow to megabytes.
constexpr int kSocketSendBytes = 64 << 10;
// What others send it is not held back that way: the chat of the room, pushes. A connection that lets this much of
// everything pile up is closed as one too slow to follow, so that a room of members who never read costs the server
// no more than this each. A member who reads at any fair pace never comes near it, for the chat is held to a few
// lines a second.
constexpr std::size_t kMostUnwrittenBytes = 1 << 20;

}  // namespace

struct TcpServer::Listener {
  error_code listen(int wantedPort) {
    const tcp::endpoint address(asio::ip::make_address(kLoopback), static_cast<std::uint16_t>(wantedPort));
    error_code error;
    acceptor.open(address.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(address, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (!error) port = acceptor.local_endpoint(error).port();
    return error;
  }

  void accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (error) {
        // Out of descriptors, most likely: asking again at once would only spin.
        acceptPause.expires_after(kTickInterval);
        acceptPause.async_wait([this](error_code) { accept(); });
        return;
      }
      error_code ignored;
      socket.set_option(asio::socket_base::send_buffer_size(kSocketSendBytes), ignored);
      serve(std::make_shared<SocketStream>(std::move(socket), kMostUnwrittenBytes));
      accept();
    });
  }

  // Each connection reads until it has a whole request; then it waits for its turn, and after it for the next, until
  // it has none left. The connections take turns by one request each, so that a long pipeline holds up nobody else.
  enum class State { Reading, Waiting, Backlogged };

  struct Connection {
    std::shared_ptr<SocketStream> stream;
    State state = State::Reading;
  };

  void serve(const std::shared_ptr<SocketStream>& stream) {
    const int id = server->connect(
        {.send = [stream](std::string_view bytes) { stream->send(bytes); }, .close = [stream] { stream->close(); }});
    connections[id] = {stream};
    stream->onWritten([this, id] {
      const auto entry = connections.find(id);
      if (entry == connections.end() || entry->second.state != State::Backlogged) return;
      if (entry->second.stream->unsentBytes() <= kMostUnsentBytes) wait(id);
    });
    stream->start(
        [this, id](std::string_view bytes) {
          connections.at(id).stream->holdReading(true);
          server->take(id, bytes);
          wait(id);
        },
        [this, id](Transport::End) {
          connections.erase(id);
          server->disconnect(id);
        });
  }

  void wait(int id) {
    connections.at(id).state = State::Waiting;
    turns.push_back(id);
    queueTurn();
  }

  // Behind what the sockets have done in the meantime, so that a request that has just come waits one round at most.
  void queueTurn() {
    if (turnQueued || turns.empty()) return;
    turnQueued = true;
    asio::post(context, [this] { takeTurn(); });
  }

  // One request of the connection at the front.
  void takeTurn() {
    turnQueued = false;
    const int id = turns.front();
    turns.pop_front();
    if (const auto entry = connections.find(id); entry != connections.end()) {
      Connection& connection = entry->second;
      if (connection.stream->unsentBytes() > kMostUnsentBytes) {
        connection.state = State::Backlogged;
      } else if (server->answerNext(id)) {
        wait(id);
      } else {
        connection.state = State::Reading;
        connection.stream->holdReading(false);
      }
    }
    queueTurn();
  }

  void tick() {
    server->tick();
    timer.expires_after(kTickInterval);
    timer.async_wait([this](error_code) { tick(); });
  }

  asio::io_context context;
  tcp::acceptor acceptor{context};
  asio::steady_timer timer{context};
  asio::steady_timer acceptPause{context};
  int port = 0;
  std::unique_ptr<Server> server;
  std::map<int, Connection> connections;
  // The connections that wait with a whole request, in the order of their turns.
  std::deque<int> turns;
  bool turnQueued = false;
  std::thread thread;
};

std::unique_ptr<TcpServer> TcpServer::start(ServerOptions options, Failure& failure) {
  auto listener = std::make_unique<Listener>();
  if (const error_code error = listener->listen(options.port)) {
    failure = {.portTaken = error == asio::error::address_in_use,
               .reason = fmt::format("cannot listen on {}:{}: {}", kLoopback, options.port, error.message())};
    return nullptr;
  }
  options.port = listener->port;
  failure = {};
  listener->server = Server::open(options, failure.reason);
  if (!listener->server) return nullptr;
  return std::unique_ptr<TcpServer>(new TcpServer(std::move(listener)));
}

TcpServer::TcpServer(std::unique_ptr<Listener> listener) : mListener(std::move(listener)) {
  mListener->accept();
  mListener->tick();
  mListener->thread = std::thread([&context = mListener->context] { context.run(); });
}

TcpServer::~TcpServer() {
  mListener->context.stop();
  mListener->thread.join();
}

int TcpServer::port() const { return mListener->port; }

}  // namespace velk::server
