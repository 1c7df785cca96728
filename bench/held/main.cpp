// What frames of the longest kind cost the server, from connections that have logged in: some send one whole, are
// answered and sit idle, and then as many again send all of one but the last byte and hold it. The server's peak
// memory.
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/link/Wire.h"
#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/ServerRun.h"
#include "support/Sockets.h"
#include "support/server/Flood.h"

namespace {

using namespace velk;
using namespace velk::server;
using namespace std::chrono_literals;

constexpr int kEachWay = 3000;
// Those that send a whole frame do it a few at a time and wait for the answers, as players would, so that every frame
// is read and answered.
constexpr int kAtOnce = 8;
// However slowly the server takes the frames.
constexpr double kLongestPourMs = 60'000;
// For the server to take in what it is given, where it takes it all.
constexpr auto kAfterwards = 2s;

// A world request made as long as a frame may be.
std::string longestRequest() {
  const auto padded = [](std::size_t padding) {
    const NetObjectPtr params = makeObject({{"pad", std::string(padding, 'x')}});
    return encodeFrame({Message::Kind::Extension, makeObject({{"cmd", "GetWorld"}, {"params", params}, {"room", ""}})});
  };
  constexpr std::size_t kLengthBytes = 4;
  return padded(kMaxFrameBytes + kLengthBytes - padded(0).size());
}

struct Connection {
  int socket = -1;
  FrameDecoder decoder;
};

// Reads until the reply to that command comes; false if the connection ends first.
bool awaitReply(Connection& connection, const std::string& command) {
  char bytes[4096];
  while (true) {
    while (const std::optional<Message> message = connection.decoder.next()) {
      if (message->kind == Message::Kind::Extension && message->body->stringOr("cmd") == command) return true;
    }
    const ssize_t got = recv(connection.socket, bytes, sizeof bytes, 0);
    if (got <= 0) return false;
    connection.decoder.feed({bytes, static_cast<std::size_t>(got)});
  }
}

std::vector<Connection> logIn(int port, int first, int count) {
  std::vector<Connection> connections(count);
  for (int i = 0; i < count; ++i) {
    Connection& connection = connections[i];
    connection.socket = connectTo(port);
    const std::string login = loginFrame(fmt::format("held{}", first + i));
    if (connection.socket < 0 || send(connection.socket, login.data(), login.size(), MSG_NOSIGNAL) < 0 ||
        !awaitReply(connection, "LOGIN_RET")) {
      fmt::print(stderr, "Connection {} cannot log in\n", first + i);
      std::exit(EXIT_FAILURE);
    }
  }
  return connections;
}

std::vector<int> socketsOf(const std::vector<Connection>& connections, std::size_t first, std::size_t count) {
  std::vector<int> sockets;
  for (std::size_t i = first; i < std::min(first + count, connections.size()); ++i) {
    sockets.push_back(connections[i].socket);
  }
  return sockets;
}

}  // namespace

int main() {
  // This program and the server each hold a descriptor for every connection.
  constexpr int kDescriptors = 2 * kEachWay + 100;
  if (!allowDescriptors(kDescriptors)) return EXIT_FAILURE;
  const std::string request = longestRequest();
  double peak = 0;
  int answered = 0;
  int closed = 0;
  {
    const ServerRun server(VELK_SERVER, "held");
    std::vector<Connection> whole = logIn(server.port(), 0, kEachWay);
    for (std::size_t first = 0; first < whole.size(); first += kAtOnce) {
      pour(socketsOf(whole, first, kAtOnce), request, kLongestPourMs);
      for (std::size_t i = first; i < std::min(first + kAtOnce, whole.size()); ++i) {
        answered += awaitReply(whole[i], "GetWorld");
      }
    }
    std::vector<Connection> holding = logIn(server.port(), kEachWay, kEachWay);
    pour(socketsOf(holding, 0, holding.size()), request.substr(0, request.size() - 1), kLongestPourMs);
    std::this_thread::sleep_for(kAfterwards);
    peak = peakMegabytes(server.id());
    closed = closedOf(socketsOf(holding, 0, holding.size()));
    for (const Connection& connection : whole) close(connection.socket);
    for (const Connection& connection : holding) close(connection.socket);
  }
  detail("held_frames_answered", answered);
  detail("held_frames_holders_closed", closed);
  report("held_frames_memory_mb", peak);
}
