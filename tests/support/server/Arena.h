// Two players on a new server with a stopped clock, and the books of what they own.
#pragma once

#include <array>
#include <map>

#include "support/server/Errands.h"
#include "support/server/TestClient.h"

namespace velk::server {

// Amounts by what they are of: "item 10000", "hero 100001 level", "health".
using Holdings = std::map<std::string, int>;

bool gainsNothing(const Holdings& before, const Holdings& after);

class Arena {
 public:
  static constexpr std::array<const char*, 2> kLogins = {kTestLogin, "neighbour"};

  explicit Arena(int teachStep = 50);
  ~Arena();

  // Lets the step's time pass and its other events happen, for the first player.
  void prepare(const Step& step);
  void wait(int seconds);
  void reconnect(int player);
  void send(int player, const std::string& command, const NetObjectPtr& params);
  // Also tells what has come of it that no request may bring about; empty when all is well.
  std::string sendAndAudit(int player, const std::string& command, const NetObjectPtr& params);

  // Of the last request.
  bool hasAccepted() const { return mAccepted; }
  Holdings holdings(int player);

 private:
  std::optional<TestServer> mServer;
  std::array<std::optional<TestClient>, 2> mClients;
  bool mAccepted = false;
};

}  // namespace velk::server
