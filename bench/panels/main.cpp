// The longest frame while any panel of the hub first opens and fills, over the reference frame.
//
// Every road is walked in new processes, so that no panel finds another's pictures or glyphs. The frames are the same
// each time, and each counts with its best time: what is left of a slow frame is the game's doing, not the machine's.
// The server answers inside the frame that asks, so its work is counted too.
#include <fmt/ranges.h>

#include <algorithm>

#include "support/FrameBench.h"
#include "support/Process.h"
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
};

constexpr int kRuns = 3;
constexpr int kFramesBeforeTap = 4;
// The bar slides out, the panel slides in, and its rows follow.
constexpr int kFramesAfterTap = 75;
constexpr int kReferenceFrames = 30;

Player veteranInHub() {
  auto player = Player::launch();
  player.server().preset(Player::kLogin,
      {.level = 20,
       .heroes = {{0, 30, 4}, {2, 30, 2}, {3, 30, 1}, {6, 30}, {1, 30, 3}, {7, 30}, {4}, {5}, {8}, {30}, {31}, {36}},
       .items = {{ITEM_TAOZI, 9}, {ITEM_TAOZI + 1, 9}, {ITEM_TAOZI + 2, 9}, {18012, 1}, {18015, 1}},
       .progress = 101});
  // The fox has just given her hint.
  player.user().SaveDialogXiuxianTime();
  player.enterRoom().waitForHub().widget("btnShanzhai").active(true);
  return player;
}

// The reference frames' times, then those of the road's frames.
std::vector<double> walk(const Road& road) {
  FrameBench bench(undisturbedTime);
  Player player = veteranInHub();
  std::vector<double> times;
  for (int i = 0; i < kReferenceFrames; ++i) times.push_back(bench.timeReference());

  for (const std::string& button : road) {
    const auto point = player.finger().reach(button);
    if (!point) throw std::runtime_error("Cannot touch " + button);
    for (int i = 0; i < kFramesBeforeTap; ++i) bench.timeFrame([&] { player.step(); });
    times.push_back(bench.timeFrame([&] { player.stage().touchDown(*point).step(); }));
    times.push_back(bench.timeFrame([&] { player.stage().touchUp(*point).step(); }));
    for (int i = 0; i < kFramesAfterTap; ++i) times.push_back(bench.timeFrame([&] { player.step(); }));
  }
  if (player.canTap("btnBag")) throw std::runtime_error(road.front() + " opened nothing");
  return times;
}

std::vector<double> bestTimes(const Road& road) {
  std::vector<double> best = inFreshProcess([&] { return walk(road); });
  for (int run = 1; run < kRuns; ++run) {
    const std::vector<double> times = inFreshProcess([&] { return walk(road); });
    std::ranges::transform(best, times, best.begin(), [](double a, double b) { return std::min(a, b); });
  }
  return best;
}

}  // namespace

// An argument keeps to the roads that start with that button.
int main(int argc, char** argv) {
  std::vector<double> references;
  double longest = 0;
  for (const Road& road : kRoads) {
    if (argc > 1 && road.front() != argv[1]) continue;
    const std::vector<double> times = bestTimes(road);
    const auto frames = times.begin() + kReferenceFrames;
    references.insert(references.end(), times.begin(), frames);
    const auto slowest = std::max_element(frames, times.end());
    detail(fmt::format("{}@{}_ms", fmt::join(road, ">"), slowest - frames), *slowest);
    longest = std::max(longest, *slowest);
  }
  detail("reference_frame_ms", median(references));
  report("panel_open_ratio", longest / median(references));
}
