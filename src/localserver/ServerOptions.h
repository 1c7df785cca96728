// The local server's settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/link/Credentials.h"

namespace velk::server {

// The only address that the server listens on.
constexpr char kLoopback[] = "127.0.0.1";

struct ServerOptions {
  // The folder of the save file. Empty keeps everything in memory.
  std::string dataDir;
  // 0 picks a free port.
  int port = kDefaultLoginPort;
  std::string passwordInfix = kDefaultPasswordInfix;
  std::string rechargeToken = kDefaultRechargeToken;
  // A client of another version is refused and told this address, when there is one.
  int clientVersion = kClientVersion;
  std::string downloadUrl;
  // By default the clock's.
  std::optional<std::uint32_t> seed;
};

}  // namespace velk::server
