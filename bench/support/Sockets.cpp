/*
 * Works many TCP connections from one thread. `pour` and `closedOf` go over the whole list with
 * calls that do not wait, so a stalled peer does not hold up the others.
 */
#include "support/Sockets.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "localserver/ServerOptions.h"
#include "support/FrameBench.h"

namespace velk {

bool allowDescriptors(int count) {
  rlimit limit{};
  bool raised = getrlimit(RLIMIT_NOFILE, &limit) == 0;
  limit.rlim_cur = limit.rlim_max;
  raised = raised && setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur > static_cast<rlim_t>(count);
  if (!raised) fmt::print(stderr, "This needs more than {} open files; raise the hard limit.\n", count);
  return raised;
}

int connectTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, server::kLoopback, &address.sin_addr);
  if (socket < 0 || connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  return socket;
}

void pour(const std::vector<int>& sockets, const std::string& bytes, double longestMs) {
  // Bytes gone out on the socket of the same index. Reaching the full size marks it as finished,
  // whether everything was sent or the connection failed.
  std::vector<std::size_t> sent(sockets.size(), 0);
  std::vector<pollfd> waits;
  const double end = wallTime() + longestMs;
  while (wallTime() < end) {
    waits.clear();
    for (std::size_t i = 0; i < sockets.size(); ++i) {
      // Finished sockets are left out, so positions in `waits` do not match those in `sockets`;
      // the sending loop therefore goes over `sockets`.
      if (sent[i] < bytes.size()) waits.push_back({.fd = sockets[i], .events = POLLOUT});
    }
    if (waits.empty()) return;
    // The 10 ms limit lets the deadline be checked even when no socket takes more bytes.
    poll(waits.data(), waits.size(), 10);
    for (std::size_t i = 0; i < sockets.size(); ++i) {
      if (sent[i] >= bytes.size()) continue;
      const ssize_t wrote =
          send(sockets[i], bytes.data() + sent[i], bytes.size() - sent[i], MSG_NOSIGNAL | MSG_DONTWAIT);
      if (wrote > 0) sent[i] += static_cast<std::size_t>(wrote);
      // EAGAIN only means a full buffer and is tried again; other errors give the socket up.
      if (wrote < 0 && errno != EAGAIN) sent[i] = bytes.size();
    }
  }
}

int closedOf(const std::vector<int>& sockets) {
  int closed = 0;
  char bytes[4096];
  for (const int socket : sockets) {
    ssize_t got = 0;
    while ((got = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) continue;
    // Once the reading stops, 0 is an orderly close, and EAGAIN means still open with nothing left
    // to read.
    closed += got == 0 || errno != EAGAIN;
  }
  return closed;
}

}  // namespace velk
