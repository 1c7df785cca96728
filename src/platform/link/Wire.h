// The wire format: messages as length-prefixed frames (docs/protocol.md).
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/link/NetObject.h"

namespace velk {

constexpr std::size_t kMaxFrameBytes = 1 << 20;
constexpr int kMaxNesting = 32;

struct Message {
  enum class Kind : std::uint8_t {
    Login = 1,
    LoginError,
    JoinRoom,
    JoinRoomError,
    UserExitRoom,
    Extension,
    PublicMessage,
    Disconnect,
    Retry,
    Resume,
  };

  Kind kind;
  NetObjectPtr body;
};

std::string encodeObject(const NetObject& object);
// Null unless the bytes are exactly one well-formed object.
NetObjectPtr decodeObject(std::string_view bytes);

std::string encodeFrame(const Message& message);

// Cuts a byte stream into messages. After a bad frame it gives no more: the connection is to be closed.
class FrameDecoder {
 public:
  void feed(std::string_view bytes);
  std::optional<Message> next();

  // From the frame that comes next on, one longer than this is bad. It is never more than kMaxFrameBytes.
  void limitFrames(std::size_t bytes) { mMostFrameBytes = std::min(bytes, kMaxFrameBytes); }

  bool failed() const { return mFailed; }
  // True when a stream that ended here would be cut short.
  bool midFrame() const { return mStart < mBuffer.size(); }
  // The memory that it takes for what it has been fed and has not given out yet: none once it has given out all.
  std::size_t heldBytes() const { return mStart < mBuffer.size() ? mBuffer.capacity() : 0; }
  // Of what it has been fed, what comes after the last whole frame: the start of one still being sent.
  std::size_t unfinishedBytes() const { return mBuffer.size() - mWholeEnd; }

 private:
  void letGoOfRead();

  std::string mBuffer;
  std::size_t mStart = 0;
  // Where the whole frames that it has been fed end; never before mStart.
  std::size_t mWholeEnd = 0;
  std::size_t mMostFrameBytes = kMaxFrameBytes;
  bool mFailed = false;
};

}  // namespace velk
