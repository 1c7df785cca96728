#include "platform/link/Wire.h"

namespace velk {
namespace {

// In the order of NetValue::Variant.
enum class Tag : std::uint8_t { Null, Bool, Int, Long, String, IntArray, StringArray, Object, Array };

constexpr std::size_t kLengthBytes = 4;
// A decoder keeps a buffer up to this size while frames come, which is a few reads' worth.
constexpr std::size_t kKeptBufferBytes = 64 << 10;

class Writer {
 public:
  void number(std::uint64_t value, std::size_t width) {
    while (width-- > 0) mBytes.push_back(static_cast<char>(value >> (8 * width)));
  }

  void write(const NetObject& object) {
    number(static_cast<std::uint64_t>(object.size()), kLengthBytes);
    for (const auto& [key, value] : object) {
      write(key);
      number(value.variant().index(), 1);
      std::visit([this](const auto& content) { this->write(content); }, value.variant());
    }
  }

  std::string take() { return std::move(mBytes); }

 private:
  void write(std::monostate) {}
  void write(bool value) { number(value, 1); }
  void write(int value) { number(static_cast<std::uint32_t>(value), 4); }
  void write(std::int64_t value) { number(static_cast<std::uint64_t>(value), 8); }
  void write(const NetObjectPtr& object) { write(*object); }
  void write(const NetArrayPtr& array) { writeList(*array); }
  void write(const IntArray& values) { writeList(values); }
  void write(const StringArray& values) { writeList(values); }

  void write(const std::string& text) {
    number(text.size(), kLengthBytes);
    mBytes += text;
  }

  template <class List>
  void writeList(const List& list) {
    number(static_cast<std::uint64_t>(list.size()), kLengthBytes);
    for (const auto& element : list) write(element);
  }

  std::string mBytes;
};

// Nothing is reserved on the word of a count: every element read uses up input, and the first failure ends all loops.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : mRest(bytes) {}

  bool finished() const { return mGood && mRest.empty(); }

  std::uint64_t number(std::size_t width) {
    std::uint64_t value = 0;
    for (char byte : take(width)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }

  NetObjectPtr object(int depth) {
    NetObjectPtr result = makeObject();
    require(depth <= kMaxNesting);
    repeat([&] {
      std::string key = text();
      require(!result->contains(key));
      result->put(key, value(depth));
    });
    return result;
  }

 private:
  void require(bool condition) { mGood = mGood && condition; }

  std::string_view take(std::size_t count) {
    require(count <= mRest.size());
    if (!mGood) return {};
    std::string_view bytes = mRest.substr(0, count);
    mRest.remove_prefix(count);
    return bytes;
  }

  template <class Step>
  void repeat(Step step) {
    for (std::uint64_t left = number(kLengthBytes); left > 0 && mGood; --left) step();
  }

  int integer() { return static_cast<int>(static_cast<std::uint32_t>(number(4))); }
  std::string text() { return std::string(take(number(kLengthBytes))); }

  NetValue value(int depth) {
    switch (static_cast<Tag>(number(1))) {
      case Tag::Null: return {};
      case Tag::Bool: {
        const std::uint64_t byte = number(1);
        require(byte <= 1);
        return byte == 1;
      }
      case Tag::Int: return integer();
      case Tag::Long: return static_cast<std::int64_t>(number(8));
      case Tag::String: return text();
      case Tag::IntArray: {
        IntArray values;
        repeat([&] { values.push_back(integer()); });
        return values;
      }
      case Tag::StringArray: {
        StringArray values;
        repeat([&] { values.push_back(text()); });
        return values;
      }
      case Tag::Object: return object(depth + 1);
      case Tag::Array: {
        NetArrayPtr array = makeArray();
        repeat([&] { array->add(object(depth + 1)); });
        return array;
      }
    }
    require(false);
    return {};
  }

  std::string_view mRest;
  bool mGood = true;
};

std::optional<Message> decodeMessage(std::string_view payload) {
  if (payload.empty()) return std::nullopt;
  const auto kind = static_cast<Message::Kind>(static_cast<unsigned char>(payload.front()));
  if (kind < Message::Kind::Login || kind > Message::Kind::Resume) return std::nullopt;
  NetObjectPtr body = decodeObject(payload.substr(1));
  if (!body) return std::nullopt;
  return Message{kind, body};
}

}  // namespace

std::string encodeObject(const NetObject& object) {
  Writer writer;
  writer.write(object);
  return writer.take();
}

NetObjectPtr decodeObject(std::string_view bytes) {
  Reader reader(bytes);
  NetObjectPtr object = reader.object(1);
  return reader.finished() ? object : nullptr;
}

std::string encodeFrame(const Message& message) {
  const std::string body = encodeObject(*message.body);
  Writer head;
  head.number(body.size() + 1, kLengthBytes);
  head.number(static_cast<std::uint8_t>(message.kind), 1);
  return head.take() + body;
}

void FrameDecoder::feed(std::string_view bytes) {
  if (mFailed) return;
  mWholeEnd -= mStart;
  mBuffer.erase(0, std::exchange(mStart, 0));
  mBuffer += bytes;
  // Each length is read once here, however many times the decoder is asked about it.
  std::string_view rest = std::string_view(mBuffer).substr(mWholeEnd);
  while (rest.size() >= kLengthBytes) {
    const std::size_t length = Reader(rest).number(kLengthBytes);
    if (rest.size() - kLengthBytes < length) break;
    rest.remove_prefix(kLengthBytes + length);
    mWholeEnd += kLengthBytes + length;
  }
}

std::optional<Message> FrameDecoder::next() {
  const std::string_view rest = std::string_view(mBuffer).substr(mStart);
  if (mFailed || rest.size() < kLengthBytes) return std::nullopt;

  const std::size_t length = Reader(rest).number(kLengthBytes);
  mFailed = length > mMostFrameBytes;
  if (mFailed || rest.size() - kLengthBytes < length) return std::nullopt;

  mStart += kLengthBytes + length;
  std::optional<Message> message = decodeMessage(rest.substr(kLengthBytes, length));
  mFailed = !message;
  letGoOfRead();
  return message;
}

// The buffer is given back once all of it has been read, and cut down to what is left once a long frame that made it
// large has been read: so a connection holds about what it has still to be read, and an idle one nothing.
void FrameDecoder::letGoOfRead() {
  const std::size_t left = mBuffer.size() - mStart;
  if (left > 0 && (mBuffer.capacity() <= kKeptBufferBytes || left > kKeptBufferBytes)) return;
  // A swap, because assigning a short string would keep the storage.
  std::string(mBuffer, mStart).swap(mBuffer);
  mWholeEnd -= mStart;
  mStart = 0;
}

}  // namespace velk
