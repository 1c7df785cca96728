#include "localserver/TcpServer.h"

#include "platform/link/SocketStream.h"
//
#include <fmt/core.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <thread>

#include "localserver/Server.h"

namespace velk::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kTickInterval{100};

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
      serve(std::make_shared<SocketStream>(std::move(socket)));
      accept();
    });
  }

  void serve(const std::shared_ptr<SocketStream>& stream) {
    const int connection = server->connect(
        {.send = [stream](std::string_view bytes) { stream->send(bytes); }, .close = [stream] { stream->close(); }});
    stream->start([=, this](std::string_view bytes) { server->receive(connection, bytes); },
                  [=, this](Transport::End) { server->disconnect(connection); });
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
