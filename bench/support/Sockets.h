// Plain loopback connections, for the benchmarks that crowd a server with more than its clients would send it.
#pragma once

#include <string>
#include <vector>

namespace velk {

// Raises this process's limit of open files as far as it goes, which a server that it starts inherits. False, and says
// so, when it stays at `count` or below.
bool allowDescriptors(int count);
// A blocking socket connected to the port on loopback, or -1.
int connectTo(int port);
// Sends the bytes on each socket until each has sent them all or been closed, or the time is up.
void pour(const std::vector<int>& sockets, const std::string& bytes, double longestMs);
// Of the sockets, those that the server has closed. It reads whatever they have been sent.
int closedOf(const std::vector<int>& sockets);

}  // namespace velk
