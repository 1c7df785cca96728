#include "platform/link/SocketStream.h"
//
#include <gmock/gmock.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>

#include "platform/base/Clock.h"

namespace velk {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace std::chrono_literals;

// A stream on one end of a loopback connection, with the test at the other, on the test's thread. It holds its
// reading after each chunk, as a server does that has requests to answer first.
struct SocketStreamTest : testing::Test {
  SocketStreamTest() {
    tcp::acceptor acceptor(context, {asio::ip::make_address("127.0.0.1"), 0});
    far.connect(acceptor.local_endpoint());
    stream = std::make_shared<SocketStream>(acceptor.accept());
    stream->start(
        [this](std::string_view bytes) {
          received += bytes;
          stream->holdReading(true);
        },
        [this](Transport::End) { ++ends; });
  }

  // Runs the stream's work until `done`, or for as long as it is told if it never is.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = 2s) {
    for (auto step = 0ms; step < patience && !done(); step += 10ms) context.run_for(10ms);
    return done();
  }

  // Reads `bytes` at the far end, letting the stream write meanwhile.
  bool take(std::size_t bytes) {
    far.non_blocking(true);
    std::vector<char> chunk(1 << 16);
    boost::system::error_code error;
    return runUntil(
        [&] {
          while (bytes > 0 && !error)
            bytes -= far.read_some(asio::buffer(chunk.data(), std::min(chunk.size(), bytes)), error);
          error.clear();
          return bytes == 0;
        },
        10s);
  }

  asio::io_context context;
  // So that the context waits for more, as a server's does.
  asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(context);
  tcp::socket far{context};
  std::shared_ptr<SocketStream> stream;
  std::string received;
  int ends = 0;
};

TEST_F(SocketStreamTest, AHeldStreamReadsNothingUntilLetGoAndStillEndsOnceWhenClosed) {
  asio::write(far, asio::buffer("first", 5));
  ASSERT_TRUE(runUntil([&] { return received == "first"; }));
  asio::write(far, asio::buffer("second", 6));
  context.run_for(50ms);
  EXPECT_EQ(received, "first");

  stream->holdReading(false);
  ASSERT_TRUE(runUntil([&] { return received == "firstsecond"; }));
  stream->close();
  EXPECT_TRUE(runUntil([&] { return ends > 0; }));
  context.run_for(50ms);
  EXPECT_EQ(ends, 1);
}

// More than the sockets between them hold, so that the peer would have to read for the stream to write it all.
TEST_F(SocketStreamTest, AClosedStreamEndsInTimeEvenIfThePeerTakesNothing) {
  stream->send(std::string(8 << 20, 'x'));
  stream->close();
  EXPECT_TRUE(runUntil([&] { return ends > 0; }, 10s));
  context.run_for(50ms);
  EXPECT_EQ(ends, 1);
}

// Each batch is more than the sockets between them hold, with the far one kept small, so that the second waits behind
// the first and then in turn; together they are less than the stream lets wait.
TEST_F(SocketStreamTest, WhatIsStillToBeWrittenIsAsOldAsItsOldestByte) {
  constexpr std::size_t kBatch = 6 << 20;
  constexpr std::int64_t kStart = 1'800'000'000'000;
  far.set_option(tcp::socket::receive_buffer_size(64 << 10));
  Clock::fix(kStart);
  stream->send(std::string(kBatch, 'x'));
  Clock::advance(1000);
  stream->send(std::string(kBatch, 'y'));
  context.run_for(50ms);
  EXPECT_EQ(stream->unsentSinceMs(), kStart);

  ASSERT_TRUE(take(kBatch));
  context.run_for(50ms);
  EXPECT_GT(stream->unsentBytes(), 0u);
  EXPECT_EQ(stream->unsentSinceMs(), kStart + 1000);

  ASSERT_TRUE(take(kBatch));
  ASSERT_TRUE(runUntil([&] { return stream->unsentBytes() == 0; }));
  Clock::advance(1000);
  stream->send(std::string(kBatch, 'z'));
  EXPECT_EQ(stream->unsentSinceMs(), kStart + 2000);
  Clock::release();
}

}  // namespace
}  // namespace velk
