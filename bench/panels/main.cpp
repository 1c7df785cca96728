// The longest frame while any panel of the hub first opens and fills, over the reference frame.
//
// Every road is walked in new processes, so that no panel finds another's pictures or glyphs. A tap counts with the
// longest frame of its best run: what comes back every time is the game's doing, not the machine's. Replies come
// inside the frame that asks, which is the worst case.
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/player/Player.h"

namespace {

using namespace velk;

// The widgets to tap, from the hub.
using Road = std::vector<std::string>;

const std::vector<Road> kRoads = {
    {"btnJitan"},
    {"btnTaoshu"},
    {"btnYaoqian"},
    {"btnKd"},
    {"btnShanzhai", "paneShanzhaiItem1"},
    {"btnOpenChat"},
    {"btnXiuxian", "btnXiuxian1", "btnXiuxian2", "btnXiuxian3"},
    {"btnTeam", "paneTeam1"},
    {"btnChou"},
    {"btnFuben", "btnJqFbIndex0", "btnJqFbIndex0/btnJqFbDetail", "btnNpcAttClose", "btnJqFbIndex0"},
    {"btnFuben", "btnJqFbIndex1/btnJqFbDetail", "btnUiFbDetailClose", "btnWorldFb1"},
    {"btnWdd"},
    {"btnLong"},
    {"btnAddTongqian"},
    {"btnHuodong"},
    {"btnJu"},
    {"btnQiandao"},
    {"btnBag"},
    {"btnQuJing"},
    {"btnMission", "cbMission1"},
    {"btnDefense"},
    {"btnScore"},
    {"btnGongGao"},
    {"btnMail", "layoutBgOne0"},
};

constexpr int kRuns = 5;
// Nobody taps sooner after the hub has appeared.
constexpr int kFramesBeforeTap = 40;
// The bar slides out, the panel slides in, and its rows follow.
constexpr int kFramesAfterTap = 45;
constexpr int kReferenceFrames = 9;

Player veteranInHub() {
  auto player = Player::launch();
  player.server().preset(
      Player::kLogin,
      {.level = 20,
       .heroes = {{0, 30, 4}, {2, 30, 2}, {3, 30, 1}, {6, 30}, {1, 30, 3}, {7, 30}, {4}, {5}, {8}, {30}, {31}, {36}},
       .items = {{ITEM_TAOZI, 9}, {ITEM_TAOZI + 1, 9}, {ITEM_TAOZI + 2, 9}, {18012, 1}, {18015, 1}},
       .progress = 101});
  player.server().answerOnOwnThread();
  // The fox has just given her hint.
  player.user().SaveDialogXiuxianTime();
  player.enterRoom().waitForHub().widget("btnShanzhai").active(true);
  return player;
}

double longestFrameOfTap(FrameBench& bench, Player& player, const std::string& button) {
  const auto point = player.finger().reach(button);
  if (!point) throw std::runtime_error("Cannot touch " + button);
  double longest = 0;
  for (int frame = 0; frame < kFramesAfterTap || !bench.wasComplete(); ++frame) {
    const auto play = [&] {
      if (frame == 0) player.stage().touchDown(*point);
      if (frame == 1) player.stage().touchUp(*point);
      player.step();
    };
    longest = std::max(longest, bench.timeFrame(play));
  }
  return longest;
}

// The reference frame's time, then each tap's longest frame.
std::vector<double> walk(const Road& road) {
  FrameBench bench(undisturbedTime);
  Player player = veteranInHub();
  // A building may have to be dragged into view.
  player.finger().reach(road.front());
  for (int frame = 0; frame < kFramesBeforeTap || !bench.wasComplete(); ++frame) {
    bench.timeFrame([&] { player.step(); });
  }

  std::vector<double> references(kReferenceFrames);
  for (double& time : references) time = bench.timeReference();
  std::vector<double> times{median(references)};
  for (const std::string& button : road) times.push_back(longestFrameOfTap(bench, player, button));
  if (player.canTap("btnBag")) throw std::runtime_error(road.front() + " opened nothing");
  return times;
}

// A road's best time so far for each tap.
class Record {
 public:
  explicit Record(const Road& road) : mRoad(road), mTaps(road.size(), HUGE_VAL) {}

  // Gives the run's reference frame.
  double run() {
    const std::vector<double> times = inFreshProcess([&] { return walk(mRoad); });
    for (std::size_t tap = 0; tap < mTaps.size(); ++tap) mTaps[tap] = std::min(mTaps[tap], times[tap + 1]);
    ++mRuns;
    detail(fmt::format("{} ({:.1f})", fmt::join(mRoad, ">"), fmt::join(times, " ")), longest());
    return times.front();
  }

  double longest() const { return std::ranges::max(mTaps); }
  bool isFinal() const { return mRuns == kRuns; }

 private:
  Road mRoad;
  std::vector<double> mTaps;
  int mRuns = 0;
};

}  // namespace

// Arguments keep to the roads that start with those buttons.
int main(int argc, char** argv) {
  std::vector<Record> records;
  for (const Road& road : kRoads) {
    if (argc == 1 || std::count(argv + 1, argv + argc, road.front()) > 0) records.emplace_back(road);
  }
  if (records.empty()) return EXIT_FAILURE;

  // Only the slowest road can change the figure, so only that one is walked again.
  const auto slowest = [&]() -> Record& { return *std::ranges::max_element(records, {}, &Record::longest); };
  std::vector<double> references;
  while (!slowest().isFinal()) references.push_back(slowest().run());
  detail("reference_frame_ms", median(references));
  report("panel_open_ratio", slowest().longest() / median(references));
}
