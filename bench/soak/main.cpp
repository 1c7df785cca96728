// What resident memory gains from the 20th to the 200th round of hub, board and fight.
#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/Screen.h"
#include "support/board/BoardPlay.h"

namespace {

using namespace velk;

constexpr int kWarmRounds = 20;
constexpr int kRounds = 200;
// Resident memory swings by a few megabytes from round to round, so each end is the mean of the rounds up to it.
constexpr int kRoundsAveraged = 10;
constexpr int kSecondsToRest = 3600;

void silenceFox(Player& player) { player.user().SaveDialogXiuxianTime(); }

// A panel, then the first dungeon with its fights, from end to end.
void playRound(Player& player) {
  player.tap("btnBag").tap("btnBagClose").waitGone("btnBagClose");
  enterDungeon(player, 0);
  if (!playBoard(player)) throw std::runtime_error("The party did not get across the board");
  silenceFox(player.skip(kSecondsToRest));
  leaveEndScreen(player);
  // These lists are the harness's, not the game's.
  player.wire().forget();
}

}  // namespace

int main() {
  Screen screen;
  auto player = Player::launch();
  player.server().preset(Player::kLogin, {.level = 10, .heroes = {{0, 30, 4}, {2, 30, 2}}, .progress = 101});
  player.stage().afterEachFrame([&] { screen.show(); });
  silenceFox(player);
  player.enterRoom().waitForHub();

  double growth = 0;
  for (int round = 1; round <= kRounds; ++round) {
    playRound(player);
    const double share = residentMegabytes() / kRoundsAveraged;
    if (round > kWarmRounds - kRoundsAveraged && round <= kWarmRounds) growth -= share;
    if (round > kRounds - kRoundsAveraged) growth += share;
    if (round % kWarmRounds == 0) detail(fmt::format("round_{}_mb", round), residentMegabytes());
  }
  detail("soak_frames", static_cast<double>(Director::get().frame()));
  report("soak_growth_mb", growth);
}
