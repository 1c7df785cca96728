#include "platform/link/SocketStream.h"

namespace velk {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

// A peer that has stopped reading is dropped before its backlog eats our memory.
constexpr std::size_t kMaxQueuedBytes = 16 << 20;

}  // namespace

void SocketStream::start(OnBytes onBytes, OnEnded onEnded) {
  mOnBytes = std::move(onBytes);
  mOnEnded = std::move(onEnded);
  error_code ignored;
  mSocket.set_option(asio::ip::tcp::no_delay(true), ignored);
  read();
}

void SocketStream::read() {
  mSocket.async_read_some(asio::buffer(mChunk), [this, self = shared_from_this()](error_code error, std::size_t size) {
    if (error) {
      close();
      const bool byPeer = error == asio::error::eof || error == asio::error::connection_reset;
      mOnEnded(byPeer ? Transport::End::ClosedByPeer : Transport::End::SocketError);
      return;
    }
    if (!mClosing) mOnBytes({mChunk.data(), size});
    read();
  });
}

void SocketStream::send(std::string_view bytes) {
  if (mClosing) return;
  if (mQueued.size() > kMaxQueuedBytes) return abort();
  mQueued += bytes;
  if (mWriting.empty()) write();
}

void SocketStream::write() {
  mWriting = std::exchange(mQueued, {});
  if (mWriting.empty()) {
    if (mClosing) abort();
    return;
  }
  asio::async_write(mSocket, asio::buffer(mWriting),
                    [this, self = shared_from_this()](error_code error, std::size_t) { error ? abort() : write(); });
}

void SocketStream::close() {
  mClosing = true;
  if (mWriting.empty()) abort();
}

void SocketStream::abort() {
  mClosing = true;
  error_code ignored;
  mSocket.close(ignored);
}

}  // namespace velk
