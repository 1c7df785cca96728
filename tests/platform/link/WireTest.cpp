/*
 * Checks the accessors of NetObject and the wire format by building objects in memory, encoding
 * them and decoding the bytes again. One helper supplies a sample object that is compared by its
 * dump, one supplies valid frames of a chosen depth, and one puts a length before hand-written
 * bytes. The decoder tests feed a FrameDecoder, drain it with next and watch what it still holds
 * in between.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/base/Log.h"
#include "platform/link/Wire.h"

namespace velk {
namespace {

using namespace std::string_literals;

NetObjectPtr everyKind() {
  return makeObject({{"null", {}},
                     {"bool", true},
                     {"int", std::numeric_limits<int>::min()},
                     {"long", std::int64_t{-5'000'000'000}},
                     {"text", "悟空"},
                     {"ints", IntArray{-1, 2}},
                     {"texts", StringArray{"", "b"}},
                     {"object", makeObject({{"p", 1}})},
                     {"array", makeArray({makeObject(), makeObject({{"p", 2}})})}});
}

// Depth counts the objects alone, not the arrays between them: 1 is an empty object, and 3 is an
// object whose "o" holds an object whose "a" array holds an empty one.
std::string nestedFrame(int depth) {
  NetObjectPtr object = makeObject();
  while (--depth > 0) object = depth % 2 ? makeObject({{"o", object}}) : makeObject({{"a", makeArray({object})}});
  return encodeFrame({Message::Kind::Extension, object});
}

// The size goes into the last of four length bytes, so a payload may have at most 255. The s
// suffix keeps the zero bytes, at which a plain literal would end.
std::string frameOf(const std::string& payload) { return "\0\0\0"s + static_cast<char>(payload.size()) + payload; }

TEST(NetObject, AMissingKeyOrAnotherKindReadsAsNothingAndIsReported) {
  const NetObjectPtr object = everyKind();
  EXPECT_EQ(object->intOr("long", 7), 7);
  EXPECT_FALSE(object->findObject("array"));
  EXPECT_TRUE(object->contains("null") && object->isNull("null") && object->isNull("absent"));
  EXPECT_THAT(Log::takeFaults(), testing::IsEmpty());

  // Unlike the lookups above, each of these four reports a fault, yet still gives an empty value
  // to go on with. Index 2 is one past the end of the array.
  EXPECT_EQ(object->getInt("long"), 0);
  EXPECT_EQ(object->getString("absent"), "");
  EXPECT_EQ(object->getObject("null")->size(), 0);
  EXPECT_EQ(object->getArray("array")->at(2)->size(), 0);
  EXPECT_THAT(Log::takeFaults(), testing::SizeIs(4));
}

TEST(NetObject, ACloneSharesNothing) {
  const NetObjectPtr object = everyKind();
  const NetObjectPtr copy = object->clone();
  copy->getObject("object")->put("p", 9);
  copy->getArray("array")->at(1)->remove("p");
  // The comparison is with a freshly built object, because a shared child would have changed in
  // both the object and its copy.
  EXPECT_EQ(object->dump(), everyKind()->dump());
}

// Whether the frames before it have been read yet or not, only the frame that is still coming counts as unfinished.
TEST(Wire, EveryKindSurvivesAStreamThatArrivesByteByByte) {
  const std::string frame = encodeFrame({Message::Kind::Extension, everyKind()});
  FrameDecoder decoder;
  std::vector<std::string> bodies;
  std::size_t fed = 0;
  for (char byte : frame + frame + frame) {
    decoder.feed({&byte, 1});
    // If a frame had 100 bytes, 202 fed bytes would give 2, although the second frame still lies
    // there unread.
    EXPECT_EQ(decoder.unfinishedBytes(), ++fed % frame.size()) << fed;
    // The second frame waits until the third is under way.
    if (fed <= frame.size() || fed > 2 * frame.size() + 2) {
      while (auto message = decoder.next()) bodies.push_back(message->body->dump());
    }
  }
  EXPECT_THAT(bodies, testing::ElementsAre(everyKind()->dump(), everyKind()->dump(), everyKind()->dump()));
  EXPECT_FALSE(decoder.midFrame());
}

// However the stream goes on after a long frame, once that frame has been read the decoder holds no more than the rest.
TEST(Wire, ALongFrameGivesItsBufferBackOnceItHasBeenRead) {
  const std::string longFrame =
      encodeFrame({Message::Kind::Extension, makeObject({{"pad", std::string(kMaxFrameBytes - 100, 'x')}})});
  const std::string next = encodeFrame({Message::Kind::Extension, everyKind()});
  // What follows the long frame is nothing, less than a length, half a frame or a whole one. The
  // whole one is read in the first loop too, hence the remainder of 0.
  for (const std::size_t split : {std::size_t{0}, std::size_t{3}, next.size() / 2, next.size()}) {
    FrameDecoder decoder;
    decoder.feed(longFrame + next.substr(0, split));
    int messages = 0;
    while (decoder.next()) ++messages;
    EXPECT_LE(decoder.heldBytes(), next.size()) << split;
    EXPECT_EQ(decoder.unfinishedBytes(), split % next.size()) << split;
    decoder.feed(next.substr(split));
    EXPECT_EQ(decoder.unfinishedBytes(), 0u) << split;
    while (decoder.next()) ++messages;
    EXPECT_EQ(messages, 2) << split;
    EXPECT_FALSE(decoder.midFrame() || decoder.failed()) << split;
  }
}

TEST(Wire, TheLayoutIsTheDocumentedOne) {
  // 258 is 1 * 256 + 2, so the closing bytes 0, 0, 1, 2 show that the high byte goes first.
  EXPECT_EQ(encodeFrame({Message::Kind::Extension, makeObject({{"p", 258}})}),
            frameOf("\6\0\0\0\1\0\0\0\1p\2\0\0\1\2"s));
}

TEST(Wire, ABadFrameEndsTheStream) {
  const std::pair<const char*, std::string> cases[] = {
      {"over the size limit", "\0\x10\0\1"s},
      {"too deep", nestedFrame(kMaxNesting + 1)},
      {"empty", frameOf("")},
      {"unknown kind", frameOf("\x63\0\0\0\0"s)},
      {"unknown tag", frameOf("\6\0\0\0\1\0\0\0\1p\x09"s)},
      {"value cut short", frameOf("\6\0\0\0\1\0\0\0\1p\2\0"s)},
      {"count beyond the bytes", frameOf("\6\0\0\0\1\0\0\0\1p\5\xff\xff\xff\xff"s)},
      {"repeated key", frameOf("\6\0\0\0\2\0\0\0\1p\0\0\0\0\1p\0"s)},
      {"bytes left over", frameOf("\6\0\0\0\0x"s)},
  };
  for (const auto& [what, bytes] : cases) {
    FrameDecoder decoder;
    // The frame in front sits exactly at the nesting limit and must pass; the valid one behind
    // must stay unread, however often next is called.
    decoder.feed(nestedFrame(kMaxNesting) + bytes + nestedFrame(1));
    EXPECT_TRUE(decoder.next()) << what;
    EXPECT_FALSE(decoder.next() || decoder.next()) << what;
    EXPECT_TRUE(decoder.failed()) << what;
  }
}

}  // namespace
}  // namespace velk
