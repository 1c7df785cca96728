// Sound requests of every command, each in an order that the server accepts, for tests that go on to spoil them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/link/NetObject.h"
#include "support/server/Preset.h"

namespace velk::server {

class Game;

struct Step {
  std::string command;
  NetObjectPtr params = makeObject();
  // What passes and what else has happened since the step before.
  int seconds = 0;
  std::function<void(Game&, Account&)> meanwhile;
};

struct Errand {
  std::string name;
  std::vector<Step> steps;
  int teachStep = 50;
};

// The first account of a new server, when made from this, can run any of the errands.
Preset errandRunner(int teachStep = 50);
std::vector<Errand> errands();
// Of all the errands.
std::vector<Step> everyStep();

// The sign-in errand holds for this day, a 2nd of March.
constexpr std::int64_t kErrandDayMs = 1'772'452'800'000;

}  // namespace velk::server
