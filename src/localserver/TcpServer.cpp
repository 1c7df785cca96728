#include "localserver/TcpServer.h"

#include "platform/link/SocketStream.h"
//
#include <fmt/core.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <thread>

#include "localserver/Server.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"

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
// everything pile up is closed as one too slow to follow, so that a member who never reads costs the server no more
// than this, and a room of them no more than kMostHeldBytes together. A member who reads at any fair pace never comes
// near either, for the chat is held to a few lines a second.
constexpr std::size_t kMostUnwrittenBytes = 1 << 20;
// The age of a connection that holds nothing that waits for it: only whole requests that wait for the server.
constexpr std::int64_t kNothingWaits = std::numeric_limits<std::int64_t>::max();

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
    // What it holds, as last counted, and since when the oldest of it that waits for the connection has waited, in
    // milliseconds: the oldest byte still to be written to it, or the first of a request that it is still sending.
    std::size_t held = 0;
    std::int64_t since = kNothingWaits;
    // When the first byte came of the request that it is sending, while it is.
    std::int64_t sendingSince = 0;
    // Closed for the budget; from then on it counts for nothing and is answered no more.
    bool dropped = false;
  };

  struct Holding {
    std::int64_t since;
    std::size_t held;
    int id;

    bool operator<(const Holding& other) const {
      if (since != other.since) return since < other.since;
      if (held != other.held) return held > other.held;
      return id < other.id;
    }
  };

  void serve(const std::shared_ptr<SocketStream>& stream) {
    // The server sends nothing to a connection before it has given it its id.
    const auto known = std::make_shared<int>();
    const auto send = [this, stream, known](std::string_view bytes) {
      stream->send(bytes);
      count(*known);
    };
    const int id = *known = server->connect({.send = send, .close = [stream] { stream->close(); }});
    connections[id] = {stream};
    stream->onWritten([this, id] {
      count(id);
      const auto entry = connections.find(id);
      if (entry == connections.end() || entry->second.state != State::Backlogged) return;
      if (entry->second.stream->unsentBytes() <= kMostUnsentBytes) wait(id);
    });
    stream->start(
        [this, id](std::string_view bytes) {
          Connection& connection = connections.at(id);
          connection.stream->holdReading(true);
          const std::size_t unfinished = server->unfinishedBytes(id);
          server->take(id, bytes);
          // A request that these bytes go on with keeps its time; one that they begin starts now.
          if (unfinished == 0 || server->unfinishedBytes(id) != unfinished + bytes.size()) {
            connection.sendingSince = Clock::nowMs();
          }
          count(id);
          wait(id);
        },
        [this, id](Transport::End) {
          uncount(id);
          connections.erase(id);
          server->disconnect(id);
        });
  }

  // Counts again what the connection holds. While all hold more than their budget, the one whose oldest held byte has
  // waited longest is closed.
  void count(int id) {
    const auto entry = connections.find(id);
    if (entry == connections.end() || entry->second.dropped) return;
    Connection& connection = entry->second;
    const std::size_t unsent = connection.stream->unsentBytes();
    const std::size_t held = unsent + server->heldBytes(id);
    std::int64_t since = unsent > 0 ? connection.stream->unsentSinceMs() : kNothingWaits;
    if (server->unfinishedBytes(id) > 0) since = std::min(since, connection.sendingSince);
    if (held == connection.held && since == connection.since) return;
    if (connection.held > 0) holders.erase({connection.since, connection.held, id});
    if (held > 0) holders.insert({since, held, id});
    allHeld = allHeld - connection.held + held;
    connection.held = held;
    connection.since = since;
    while (allHeld > mostHeldBytes) drop(holders.begin()->id);
  }

  void uncount(int id) {
    Connection& connection = connections.at(id);
    if (connection.held > 0) holders.erase({connection.since, connection.held, id});
    allHeld -= connection.held;
    connection.held = 0;
  }

  void drop(int id) {
    Connection& connection = connections.at(id);
    Log::error(
        "server: closing the connection whose oldest held byte has waited longest, {} KiB, as all together hold more "
        "than {} KiB",
        connection.held >> 10, mostHeldBytes >> 10);
    uncount(id);
    connection.dropped = true;
    connection.stream->abort();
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
    if (const auto entry = connections.find(id); entry != connections.end() && !entry->second.dropped) {
      Connection& connection = entry->second;
      if (connection.stream->unsentBytes() > kMostUnsentBytes) {
        connection.state = State::Backlogged;
      } else if (server->answerNext(id)) {
        count(id);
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
  std::size_t mostHeldBytes = kMostHeldBytes;
  std::map<int, Connection> connections;
  // The connections that hold anything, the one whose oldest held byte has waited longest first and of those whose
  // bytes have waited as long the one that holds most; and the sum of what all hold.
  std::set<Holding> holders;
  std::size_t allHeld = 0;
  // The connections that wait with a whole request, in the order of their turns.
  std::deque<int> turns;
  bool turnQueued = false;
  std::thread thread;
};

std::unique_ptr<TcpServer> TcpServer::start(ServerOptions options, Failure& failure, std::size_t mostHeldBytes) {
  auto listener = std::make_unique<Listener>();
  listener->mostHeldBytes = mostHeldBytes;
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
