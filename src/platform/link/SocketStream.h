// Reads and writes one connected socket, for both ends of the link. Heavy: include it from source files only.
#pragma once

// ThreadSanitizer does not support fences; Asio's queue is ordered by its mutex as well.
#ifdef __SANITIZE_THREAD__
#define BOOST_ASIO_DISABLE_FENCED_BLOCK
#endif

// Boost.Asio 1.74 uses std::exchange without including it.
#include <utility>
//
#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/link/Transport.h"

namespace velk {

// Used only on the thread that runs the socket's context. Its pending operations keep it alive.
class SocketStream : public std::enable_shared_from_this<SocketStream> {
 public:
  using Socket = boost::asio::ip::tcp::socket;
  using OnBytes = std::function<void(std::string_view)>;
  using OnEnded = std::function<void(Transport::End)>;

  // A peer that has stopped reading is dropped before its backlog eats our memory: the stream ends once more than
  // `mostUnsentBytes` would wait to be written.
  static constexpr std::size_t kDefaultMostUnsentBytes = 16 << 20;
  // A peer that takes nothing more after a close would otherwise hold the connection for as long as it liked.
  static constexpr std::chrono::seconds kClosingPatience{2};

  explicit SocketStream(Socket socket, std::size_t mostUnsentBytes = kDefaultMostUnsentBytes)
      : mSocket(std::move(socket)), mClosingDeadline(mSocket.get_executor()), mMostUnsentBytes(mostUnsentBytes) {}

  // `onEnded` is called once, however the stream ends, and never from inside `send` or `close`.
  void start(OnBytes onBytes, OnEnded onEnded);
  void send(std::string_view bytes);
  // Closes once everything sent has been written, or when the patience for that runs out.
  void close();
  // Closes at once: what has not been written yet never is.
  void abort();

  // While held, nothing more is read, so that a peer that sends faster than it is served fills its own socket.
  void holdReading(bool held);
  // What has been sent and is not yet written to the socket.
  std::size_t unsentBytes() const { return mWriting.size() + mQueued.size(); }
  // While there is any, since when the oldest of it has waited, by the game's clock in milliseconds: since it was sent,
  // to a write's end, for a write hands on all that it was given at once.
  std::int64_t unsentSinceMs() const { return mWriting.empty() ? mQueuedSinceMs : mWritingSinceMs; }
  // Called each time a write to the socket is done, never from inside `send` or `close`.
  void onWritten(std::function<void()> written) { mOnWritten = std::move(written); }

 private:
  void read();
  void write();
  void end(Transport::End how);

  Socket mSocket;
  boost::asio::steady_timer mClosingDeadline;
  std::size_t mMostUnsentBytes;
  OnBytes mOnBytes;
  OnEnded mOnEnded;
  std::function<void()> mOnWritten;
  std::array<char, 16384> mChunk;
  std::string mWriting;
  std::string mQueued;
  // When the first byte of each was sent.
  std::int64_t mWritingSinceMs = 0;
  std::int64_t mQueuedSinceMs = 0;
  bool mReading = false;
  bool mHeld = false;
  bool mClosing = false;
  bool mEnded = false;
};

}  // namespace velk
