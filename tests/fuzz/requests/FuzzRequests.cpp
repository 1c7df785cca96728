// The bytes choose requests of two players, their order, their timing and any of their numbers and texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>

#include "support/server/Arena.h"

namespace velk::server {
namespace {

// Reads the fuzz input as a script for two players on one server. Each round picks a known
// request, may wait, reconnect or alter its numbers and texts, then sends it and has the arena
// audit the result; a reported flaw is printed with its request and aborts, which the fuzzer takes
// as a crash.
constexpr int kMostRequests = 60;

void alter(NetObject& params, FuzzedDataProvider& bytes) {
  if (params.size() == 0) return;
  const auto [key, value] = *std::next(params.begin(), bytes.ConsumeIntegralInRange(0, params.size() - 1));
  // Nested objects and the first element of a list are entered, so the change lands on a plain
  // value.
  if (const auto* inner = value.as<NetObjectPtr>()) return alter(**inner, bytes);
  if (const auto* list = value.as<NetArrayPtr>()) return alter(*(*list)->at(0), bytes);
  if (value.as<std::string>()) {
    params.put(key, bytes.ConsumeRandomLengthString());
  } else {
    params.put(key, bytes.ConsumeBool() ? bytes.ConsumeIntegral<int>() : bytes.ConsumeIntegralInRange(-3, 28));
  }
}

void play(FuzzedDataProvider bytes) {
  static const std::vector<Step> steps = everyStep();
  Arena arena(bytes.PickValueInArray({50, 0, 21, 22, 23, 24, 25, 26}));
  for (int sent = 0; sent < kMostRequests && bytes.remaining_bytes() > 0; ++sent) {
    const Step& step = steps[bytes.ConsumeIntegralInRange<std::size_t>(0, steps.size() - 1)];
    // The steps are shared by all runs, so an altered request has to be a copy.
    const NetObjectPtr params = step.params->clone();
    const int player = bytes.ConsumeBool();
    // 0, 5, 6 and 7 send the request as it is; 3 alters it twice.
    switch (bytes.ConsumeIntegralInRange(0, 7)) {
      case 1: arena.wait(bytes.ConsumeIntegralInRange(0, 200'000)); break;
      case 2: arena.reconnect(player); break;
      case 3: alter(*params, bytes); [[fallthrough]];
      case 4: alter(*params, bytes); break;
    }
    if (const std::string flaw = arena.sendAndAudit(player, step.command, params); !flaw.empty()) {
      std::fprintf(stderr, "%s %s: %s\n", step.command.c_str(), params->dump().c_str(), flaw.c_str());
      std::abort();
    }
  }
}

}  // namespace
}  // namespace velk::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velk::server::play({data, size});
  return 0;
}
