#include "support/server/Flood.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>

#include "localserver/Codes.h"
#include "localserver/Server.h"
#include "localserver/ServerOptions.h"
#include "platform/base/Log.h"
#include "platform/link/Wire.h"

namespace velk::server {
namespace {

using Kind = Message::Kind;

// Frames are made a batch at a time, so that a long pipeline costs little memory here.
constexpr int kBatch = 200;
// The server keeps only so many connections that wait for their logins. So the connections are made a batch at a
// time, each with its login sent at once, and each batch once the server has answered those of the one before.
constexpr std::size_t kLoginBatch = kMostWaitingLogins / 2;
constexpr double kLoginSeconds = 10;

std::string extension(const std::string& command, const NetObjectPtr& params) {
  return encodeFrame({Kind::Extension, makeObject({{"cmd", command}, {"params", params}, {"room", ""}})});
}

std::string request(const Pipeline& pipeline) {
  if (pipeline.chat.empty()) return extension(pipeline.command, pipeline.params);
  return encodeFrame(
      {Kind::PublicMessage, makeObject({{"message", pipeline.chat}, {"data", makeObject()}, {"room", ""}})});
}

double seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

int connectTo(int port, bool reads) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // One that reads nothing holds few replies in its socket, so that the server has the rest on its hands at once.
  constexpr int kSmallBuffer = 4096;
  if (!reads) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kSmallBuffer, sizeof kSmallBuffer);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  if (socket < 0 || connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    Log::fault("flood: cannot connect to port {}", port);
    return -1;
  }
  fcntl(socket, F_SETFL, O_NONBLOCK);
  return socket;
}

}  // namespace

std::string loginFrame(const std::string& login) {
  const NetObjectPtr body = makeObject({{"user", login},
                                        {"password", derivePassword(kClientVersion, kDefaultPasswordInfix, login)},
                                        {"zone", kZoneName},
                                        {"params", makeObject({{"Ver", kClientVersion}})}});
  return encodeFrame({Kind::Login, body});
}

std::string enteringBytes(const std::string& login) {
  return loginFrame(login) + extension("RecvRoles", makeObject({{"p", kServerId}})) +
         extension("joinRoom", makeObject({{"RoleIndex", 0}}));
}

struct Flood::Line {
  std::size_t pipeline = 0;
  int socket = -1;
  bool reads = false;
  int pace = 0;
  int requestPace = 0;
  double start = seconds();
  double requestsFrom = start;
  double taken = 0;
  std::string request;
  int requestsLeft = 0;
  int requestsMade = 0;
  std::string outgoing;
  std::size_t sent = 0;

  bool hasMore() {
    if (sent == outgoing.size() && requestsLeft > 0) {
      outgoing.clear();
      sent = 0;
      for (int batch = requestsDue(); batch > 0 && requestsLeft > 0; --batch, --requestsLeft, ++requestsMade) {
        outgoing += request;
      }
    }
    return sent < outgoing.size();
  }

  // Of those that it may send by now, no more than a batch.
  int requestsDue() const {
    if (requestPace == 0) return kBatch;
    const double due = std::floor(requestPace * (seconds() - requestsFrom)) + 1 - requestsMade;
    return static_cast<int>(std::clamp(due, 0.0, static_cast<double>(kBatch)));
  }

  // What it may read now.
  std::size_t appetite(std::size_t most) const {
    if (!reads) return 0;
    if (pace == 0) return most;
    return static_cast<std::size_t>(std::clamp(pace * (seconds() - start) - taken, 0.0, static_cast<double>(most)));
  }
};

Flood::Flood(int port, const std::vector<Pipeline>& pipelines) : mDropped(pipelines.size()) {
  for (std::size_t number = 0; number < pipelines.size(); ++number) {
    const Pipeline& pipeline = pipelines[number];
    for (int i = 0; i < pipeline.connections; ++i) {
      if (mLines.size() % kLoginBatch == 0) awaitLogins(mLines.size() - std::min(mLines.size(), kLoginBatch));
      const double turn = pipeline.requestsPerSecond > 0 ? 1.0 / pipeline.requestsPerSecond / pipeline.connections : 0;
      Line& line = mLines.emplace_back(Line{.pipeline = number,
                                            .socket = connectTo(port, pipeline.readsReplies),
                                            .reads = pipeline.readsReplies,
                                            .pace = pipeline.readsBytesPerSecond,
                                            .requestPace = pipeline.requestsPerSecond,
                                            .requestsFrom = seconds() + i * turn,
                                            .request = request(pipeline),
                                            .requestsLeft = pipeline.requests,
                                            .outgoing = enteringBytes("flood" + std::to_string(mLines.size()))});
      const ssize_t wrote = send(line.socket, line.outgoing.data(), line.outgoing.size(), MSG_NOSIGNAL);
      line.sent = static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
    }
  }
  // Those that talk together begin once all are in.
  const double allIn = seconds();
  for (Line& line : mLines) {
    if (pipelines[line.pipeline].together) line.requestsFrom = allIn;
  }
  mThread = std::thread([this] { pour(); });
}

void Flood::awaitLogins(std::size_t first) const {
  std::vector<pollfd> waits;
  for (std::size_t i = first; i < mLines.size(); ++i) waits.push_back({.fd = mLines[i].socket, .events = POLLIN});
  const double end = seconds() + kLoginSeconds;
  while (!waits.empty() && seconds() < end) {
    poll(waits.data(), waits.size(), 10);
    std::erase_if(waits, [](const pollfd& wait) { return wait.revents != 0; });
  }
}

int Flood::dropped() const {
  int all = 0;
  for (const std::atomic<int>& dropped : mDropped) all += dropped;
  return all;
}

Flood::~Flood() {
  mStopping = true;
  mThread.join();
  for (const Line& line : mLines) {
    if (line.socket >= 0) close(line.socket);
  }
}

void Flood::pour() {
  std::vector<pollfd> waits;
  char scratch[65536];
  while (!mStopping) {
    waits.clear();
    for (Line& line : mLines) {
      const short events = (line.hasMore() ? POLLOUT : 0) | (line.appetite(1) > 0 ? POLLIN : 0);
      waits.push_back({.fd = line.socket, .events = events});
    }
    poll(waits.data(), waits.size(), 10);
    for (std::size_t i = 0; i < mLines.size(); ++i) {
      Line& line = mLines[i];
      const short happened = waits[i].revents;
      bool closed = happened & (POLLERR | POLLHUP);
      if (happened & POLLOUT) {
        const ssize_t wrote =
            send(line.socket, line.outgoing.data() + line.sent, line.outgoing.size() - line.sent, MSG_NOSIGNAL);
        if (wrote > 0) line.sent += static_cast<std::size_t>(wrote);
        closed |= wrote < 0 && errno != EAGAIN;
      }
      if (happened & POLLIN) {
        const ssize_t got = recv(line.socket, scratch, line.appetite(sizeof scratch), 0);
        if (got > 0) line.taken += static_cast<double>(got);
        closed |= got == 0;
      }
      if (!closed || line.socket < 0) continue;
      close(std::exchange(line.socket, -1));
      ++mDropped[line.pipeline];
    }
  }
}

}  // namespace velk::server
