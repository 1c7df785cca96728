/*
 * Connects on a thread of its own and then hands the socket to a SocketStream. Everything that
 * touches the stream runs on that thread: send only posts to it, and the receiver is called from
 * it. The destructor joins the thread before the members go, so no handler outlives them.
 */
#include "platform/link/SocketStream.h"
//
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <thread>

#include "platform/base/Log.h"

namespace velk {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

class TcpTransport final : public Transport {
 public:
  TcpTransport(const std::string& host, int port, Receiver& receiver) : mReceiver(receiver) {
    mResolver.async_resolve(host, std::to_string(port), [this](error_code error, tcp::resolver::results_type found) {
      if (error) return connected(error);
      asio::async_connect(mSocket, found, [this](error_code outcome, const tcp::endpoint&) { connected(outcome); });
    });
    // The resolve must be queued first, or run would find no work and return at once.
    mThread = std::thread([this] { mContext.run(); });
  }

  // The stop is queued behind the last requests, so that they still go out.
  ~TcpTransport() override {
    asio::post(mContext, [this] { mContext.stop(); });
    mThread.join();
  }

  void send(std::string bytes) override {
    asio::post(mContext, [this, bytes = std::move(bytes)] {
      // Until the connection stands there is no stream, and the bytes are dropped.
      if (mStream) mStream->send(bytes);
    });
  }

 private:
  void connected(error_code error) {
    // A send from inside onConnected still goes out: it is posted, so it runs after this handler
    // has set mStream.
    mReceiver.onConnected(!error);
    if (error) return Log::debug("link: no connection: {}", error.message());
    mStream = std::make_shared<SocketStream>(std::move(mSocket));
    mStream->start([this](std::string_view bytes) { mReceiver.onBytes(bytes); },
                   [this](End how) { mReceiver.onEnded(how); });
  }

  Receiver& mReceiver;
  asio::io_context mContext;
  tcp::resolver mResolver{mContext};
  tcp::socket mSocket{mContext};
  std::shared_ptr<SocketStream> mStream;
  std::thread mThread;
};

}  // namespace

std::unique_ptr<Transport> connectTcp(const std::string& host, int port, Transport::Receiver& receiver) {
  return std::make_unique<TcpTransport>(host, port, receiver);
}

}  // namespace velk
