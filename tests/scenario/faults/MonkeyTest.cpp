// VELK_MONKEY_INPUTS sets the length of the run and VELK_MONKEY_SEED its first life; each further life takes the next
// seed, so a failed one can be run alone. VELK_MONKEY_TRACE=1 prints every touch and request.
#include <fmt/ranges.h>

#include <set>

#include "platform/base/Log.h"
#include "scenario/faults/Monkey.h"

namespace velk {
namespace {

constexpr int kInputsPerRound = 250;
constexpr int kRoundsPerLife = 4;
constexpr int kRefusals[] = {1,      -1,     100004, 100100, 100101, 100102, 100104, 300000, 400000,
                             400001, 400002, 500000, 600000, 600001, 700000, 800000, 900002};

// All that a bad line and a busy phone do to a game, for as long as this lives.
class BadWeather {
 public:
  explicit BadWeather(Monkey& monkey) : mPlayer(monkey.player()), mChance(monkey.chance()) {
    mPlayer.wire().watchRequests([this](const std::string& command) { disturb(command); });
  }
  ~BadWeather() { mPlayer.wire().watchRequests({}); }

  void blow() {
    if (mChance.oneIn(250)) cut();
    if (!mChance.oneIn(150)) return;
    Log::debug("monkey: goes to the background");
    mPlayer.toBackground().skip(mChance.pick(std::array{1, 30, 600, 90'000}));
    if (mChance.oneIn(4)) cut();
    mPlayer.toForeground();
  }

 private:
  void disturb(const std::string& command) {
    if (command == "login" || command == "chat" || command == "join") return;
    if (mChance.oneIn(12)) {
      Log::debug("monkey: has {} refused", command);
      mPlayer.wire().refuse(command, mChance.pick(kRefusals));
    } else if (mChance.oneIn(4)) {
      Log::debug("monkey: has {} delayed", command);
      mPlayer.wire().delayReply(command, mChance.pick(std::array{0.05f, 0.3f, 1.f, 3.f, 8.f}));
    }
  }

  void cut() {
    Log::debug("monkey: cuts the line");
    if (mPlayer.wire().hasLine())
      mPlayer.wire().cut(mChance.oneIn(2) ? Transport::End::ClosedByPeer : Transport::End::SocketError);
  }

  Player& mPlayer;
  Chance& mChance;
};

struct Tally {
  int inputs = 0;
  std::map<int, int> states;
  std::map<std::string, int> requests;
};

void playRound(Monkey& monkey, bool calm, Tally& tally) {
  std::optional<BadWeather> weather;
  if (!calm) weather.emplace(monkey);
  for (int left = kInputsPerRound; left > 0; --left) {
    monkey.play();
    if (weather) weather->blow();
    ++tally.inputs;
    ++tally.states[monkey.player().user().mGameStat];
  }
}

void live(int seed, Tally& tally) {
  const bool calm = seed % 3 == 2;
  Monkey monkey(seed);
  for (int round = 0; round < kRoundsPerLife; ++round) {
    playRound(monkey, calm, tally);
    monkey.goHome();
  }
  for (const auto& request : monkey.player().wire().requests()) {
    ++tally.requests[fmt::format("{} {}", request.command, request.params->intOr("p"))];
  }
  for (const std::string& fault : Log::takeFaults()) {
    // A refusal has none of its command's keys.
    if (calm || !fault.starts_with("net object")) ADD_FAILURE() << fault;
  }
}

TEST(Monkey, NothingBreaksAndThereIsAlwaysAWayHome) {
  Log::setDebug(settingOr("VELK_MONKEY_TRACE", 0));
  Tally tally;
  for (int seed = firstSeed(); tally.inputs < settingOr("VELK_MONKEY_INPUTS", 6000); ++seed) {
    SCOPED_TRACE(fmt::format("VELK_MONKEY_SEED={}", seed));
    Log::info("monkey: life {}", seed);
    try {
      live(seed, tally);
    } catch (const testing::AssertionException&) {
      // It has been reported, and the next life may find something else.
      Log::takeFaults();
    }
  }
  Log::info("monkey: {} inputs; by game state {}; requests {}", tally.inputs, tally.states, tally.requests);
}

}  // namespace
}  // namespace velk
