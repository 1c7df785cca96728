// Feeds arbitrary bytes to the frame decoder. Whatever it accepts must survive being encoded and decoded again, and
// what it holds after the last whole frame must be what it calls unfinished.
#include <cstdlib>

#include "platform/link/Wire.h"

namespace {

void checkRoundTrip(const velk::NetObject& object) {
  const std::string bytes = velk::encodeObject(object);
  const velk::NetObjectPtr again = velk::decodeObject(bytes);
  if (!again || velk::encodeObject(*again) != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  velk::FrameDecoder decoder;
  for (std::string_view half : {bytes.substr(0, size / 2), bytes.substr(size / 2)}) {
    decoder.feed(half);
    while (auto message = decoder.next()) checkRoundTrip(*message->body);
    // Once every whole frame has been read, what is left is the start of the next, and only that is unfinished.
    if (!decoder.failed() && decoder.midFrame() != (decoder.unfinishedBytes() > 0)) std::abort();
  }

  // Without a length prefix to get right, mutations reach deeper into the objects.
  if (const velk::NetObjectPtr object = velk::decodeObject(bytes)) checkRoundTrip(*object);
  return 0;
}
