// The requests of a player that a benchmark times while it loads the server, each checked for its reply, so that a
// player who is dropped fails the run instead of making its figure look better.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "support/FrameBench.h"
#include "support/server/TestClient.h"

namespace velk {

class PlayerAsks {
 public:
  explicit PlayerAsks(server::TestClient& player) : mPlayer(player) {}

  // Sends the request and notes the milliseconds until its reply. False, once it has said so, when no reply comes: the
  // player has been closed, or the server does not answer.
  bool ask(const std::string& command, NetEntries params = {}) {
    const double start = wallTime();
    mPlayer.link().sendExtension(command, makeObject(params));
    if (!mPlayer.takePush(command)) {
      fmt::print(stderr, "The player was closed, or not answered, after {} replies\n", mTimes.size());
      return false;
    }
    mTimes.push_back(wallTime() - start);
    return true;
  }

  const std::vector<double>& times() const { return mTimes; }

 private:
  server::TestClient& mPlayer;
  std::vector<double> mTimes;
};

}  // namespace velk
