// Peak resident memory over the whole campaign, with its server, pictures and sounds, less a bare window's.
#include "support/FrameBench.h"
#include "support/Launch.h"
#include "support/Screen.h"
#include "support/campaign/Pilgrim.h"

int main() {
  using namespace velk;
  const double bare = launchBareWindow().peakMegabytes;

  Screen screen;
  auto player = Player::launch();
  player.stage().afterEachFrame([&] {
    screen.show();
    // These lists are the harness's, not the game's.
    player.wire().forget();
  });
  if (Pilgrim(player).playCampaign().stagesCleared < Pilgrim::kStages) {
    throw std::runtime_error("The party did not finish the campaign");
  }

  detail("campaign_frames", static_cast<double>(Director::get().frame()));
  detail("bare_window_mb", bare);
  report("extra_memory_mb", peakMegabytes() - bare);
}
