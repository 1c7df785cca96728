/*
 * Keeps at most one read and one write in flight on a socket, each completion starting the next.
 * Bytes handed to send gather in mQueued while mWriting is on its way, and replace it when that
 * write is done. Closing the socket makes a pending read fail; that failure, or a posted call when
 * no read is pending, reaches end, which reports once.
 */
#include "platform/link/SocketStream.h"
//
#include <boost/asio/post.hpp>

#include "platform/base/Clock.h"

namespace velk {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

}  // namespace

void SocketStream::start(OnBytes onBytes, OnEnded onEnded) {
  mOnBytes = std::move(onBytes);
  mOnEnded = std::move(onEnded);
  error_code ignored;
  mSocket.set_option(asio::ip::tcp::no_delay(true), ignored);
  read();
}

void SocketStream::read() {
  // A second read would share mChunk with the first, and releasing a hold may come while one is
  // still pending.
  if (mReading || mHeld || mEnded) return;
  mReading = true;
  mSocket.async_read_some(asio::buffer(mChunk), [this, self = shared_from_this()](error_code error, std::size_t size) {
    mReading = false;
    if (error) {
      const bool byPeer = error == asio::error::eof || error == asio::error::connection_reset;
      return end(byPeer ? Transport::End::ClosedByPeer : Transport::End::SocketError);
    }
    if (!mClosing) mOnBytes({mChunk.data(), size});
    read();
  });
}

void SocketStream::holdReading(bool held) {
  mHeld = held;
  read();
}

void SocketStream::send(std::string_view bytes) {
  if (mClosing) return;
  // The bytes in flight count too: with a limit of 100 and 60 unsent, 40 more are taken and 41 end
  // the stream.
  if (unsentBytes() + bytes.size() > mMostUnsentBytes) return abort();
  if (mQueued.empty()) mQueuedSinceMs = Clock::nowMs();
  mQueued += bytes;
  if (mWriting.empty()) write();
}

void SocketStream::write() {
  mWriting = std::exchange(mQueued, {});
  mWritingSinceMs = mQueuedSinceMs;
  if (mWriting.empty()) {
    // A close that waited for the backlog finishes here.
    if (mClosing) abort();
    return;
  }
  asio::async_write(mSocket, asio::buffer(mWriting), [this, self = shared_from_this()](error_code error, std::size_t) {
    if (error) return abort();
    write();
    if (mOnWritten) mOnWritten();
  });
}

void SocketStream::close() {
  mClosing = true;
  if (mWriting.empty()) return abort();
  mClosingDeadline.expires_after(kClosingPatience);
  mClosingDeadline.async_wait([this, self = shared_from_this()](error_code error) {
    if (!error) abort();
  });
}

void SocketStream::abort() {
  mClosing = true;
  mClosingDeadline.cancel();
  error_code ignored;
  mSocket.close(ignored);
  // A read would have ended with the socket; one that is held must hear of it all the same.
  if (!mReading && !mEnded) {
    asio::post(mSocket.get_executor(), [this, self = shared_from_this()] { end(Transport::End::SocketError); });
  }
}

void SocketStream::end(Transport::End how) {
  if (mEnded) return;
  mEnded = true;
  // mEnded is already set, so the abort that close leads to posts no second end.
  close();
  mOnEnded(how);
}

}  // namespace velk
