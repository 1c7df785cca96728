// The longest frame while any panel of the hub first opens and fills, over the reference frame.
//
// Every road is walked in new processes, so that no panel finds another's pictures or glyphs. A tap counts with the
// longest frame of its best run: what comes back every time is the game's doing, not the machine's. Replies come
// inside the frame that asks, which is the worst case.
#include <fmt/ranges.h>

#include <algorithm>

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

constexpr int kRuns = 3;
// The bar slides out, the panel slides in, and its rows follow.
constexpr int kFramesAfterTap = 60;
constexpr int kReferenceFrames = 15;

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
  do {
    bench.timeFrame([&] { player.step(); });
  } while (!bench.wasComplete());

  std::vector<double> times{bench.measure([] {}, kReferenceFrames).reference};
  for (const std::string& button : road) times.push_back(longestFrameOfTap(bench, player, button));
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
    references.push_back(times.front());
    for (std::size_t tap = 0; tap < road.size(); ++tap) {
      detail(fmt::format("{}_ms", fmt::join(road.begin(), road.begin() + tap + 1, ">")), times[tap + 1]);
      longest = std::max(longest, times[tap + 1]);
    }
  }
  detail("reference_frame_ms", median(references));
  report("panel_open_ratio", longest / median(references));
}
