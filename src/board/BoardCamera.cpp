/*
 * Turns a point on the map into a scroll offset that shows it at a chosen height of the screen.
 * One overload steps the cursor along the cells and times each scroll to the walk, the other looks
 * at a given point; both end in scroll. startWalk sets the cell from which the steps count.
 */
#include "board/BoardCamera.h"

#include <algorithm>
#include <cmath>

#include "core/model/Formulas.h"
#include "platform/base/Log.h"

namespace velk {
namespace {

// The camera aims at a hero's chest, and holds it above the controls at the foot of the screen.
constexpr float kChestHeight = 65;
constexpr int kLift = 200;
constexpr int kControlsHeight = 295;
constexpr int kScreenHeight = static_cast<int>(kDesignSize.height);

}  // namespace

float BoardCamera::setViewOffsetInDuration() {
  // The cursor moves on first, so it must stand before the last cell. Cells 100 points apart take
  // 0.5 seconds.
  const Vec2 target = mMap.cells()[++mCursor].main;
  const float seconds = GameTools::CalDistanse(mMap.cells()[mCursor - 1].main, target) / kWalkSpeed;
  scroll(target, kScreenHeight / 2 + kLift, seconds);
  return seconds;
}

void BoardCamera::setViewOffsetInDuration(Vec2 feet, float seconds) const {
  Log::debug("visibleSize.height:{:f}", kDesignSize.height);
  scroll(feet, (kScreenHeight - kControlsHeight) / 2 + kLift, seconds);
}

void BoardCamera::scroll(Vec2 feet, float screenY, float seconds) const {
  MapView& view = mMap.view();
  const Size content = mMap.layer().contentSize();
  // Slack is negative where the map is larger than the view. A view 600 wide on a map 2000 wide
  // has -1400; feet at x 1900 ask for 300 - 1900 = -1600, and the clamp stops at -1400, the map's
  // edge. A smaller map is centred instead.
  const Vec2 slack{view.contentSize().width - content.width, view.contentSize().height - content.height};
  const Vec2 wanted{view.contentSize().width / 2 - feet.x, screenY - (feet.y + kChestHeight)};
  const Vec2 offset{slack.x >= 0 ? slack.x / 2 : std::trunc(std::clamp(wanted.x, slack.x, 0.f)),
                    slack.y >= 0 ? kLift + slack.y / 2 : std::trunc(std::clamp(wanted.y, slack.y, 0.f))};
  if (seconds > 0) {
    view.scrollTo(offset, seconds);
  } else {
    view.setContentOffset(offset);
  }
}

}  // namespace velk
