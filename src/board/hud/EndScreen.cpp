/*
 * Builds the closing screen as a timed sequence. Each reveal function schedules delayed actions on
 * its widgets and returns the time at which the next group may start, and `showEndScreen` passes
 * that time along from stars to score to rewards to the quit button. Nothing waits in code: the
 * whole schedule is set up in one call, and the delays do the rest.
 */
#include "board/hud/EndScreen.h"

#include <algorithm>

#include "board/BoardRun.h"
#include "core/ui/Counts.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

using namespace GameTools;

constexpr int kMostStars = 3;
constexpr int kColumns = 3;
constexpr float kBeat = 0.1f;
constexpr float kRevealSeconds = 0.2f;

// Fades the widget in while it shrinks from `fromScale` to its own.
void reveal(const Ui& widget, float delay, float fromScale, float fadeSeconds = kRevealSeconds) {
  // Read before `fromScale` overwrites it, because the layout's own scale is where the animation
  // must end.
  const Vec2 scale = widget.scale();
  widget.opacity(0).scale(fromScale).run(act::sequence(
      act::delay(delay), act::together(act::fadeIn(fadeSeconds), act::scaleTo(kRevealSeconds, scale.x, scale.y))));
}

// Each of the three reveals gives the time at which the next can start.
float revealStars(const Ui& ui, int stars) {
  for (const Ui& unlit : ui.all({"imgLight0", "imgLight1", "imgLight2", "imgOver"})) unlit.opacity(0);
  ui["imgOver1"].visible(true).opacity(0);
  for (int i = 0; i < stars; ++i) reveal(ui("imgLight{}", i).visible(true), kBeat * i, 1.5f);
  // Three stars earn `imgOver1`, which follows the last star at 0.5 s. With fewer, `imgOver`
  // appears at once, together with the first star.
  if (stars == kMostStars) {
    reveal(ui["imgOver1"], 0.2f + kBeat * stars, 1.2f);
  } else {
    reveal(ui["imgOver"], 0, 1.2f);
  }
  // Gives 0.9 s for three stars and 0.6 s for none.
  return 0.6f + kBeat * stars;
}

float revealScore(const Ui& ui, const BoardRun& run, float time) {
  const NetObjectPtr board = run.user().GetFbData();
  ui["imgGetExp"].visible(false);
  const Ui score = ui["labelTeamExp"].visible(true).opacity(0);
  // The score appears only in a raid whose data has `AddPkDot`. Otherwise the time is returned
  // unchanged and the rewards follow the stars directly.
  if (!run.isRaid() || !ContainsKey(board, "AddPkDot")) return time;
  reveal(ui["imgGetPkDot"].visible(true), time, 1.2f);
  reveal(score.text(GetSfsInt(board, "AddPkDot")), time, 1.2f);
  return time + kRevealSeconds;
}

float revealRewards(const Ui& view, const std::vector<NetObjectPtr>& rewards, float time) {
  const int count = static_cast<int>(rewards.size());
  const int width = static_cast<int>(view.width()) / kColumns;
  const int height = static_cast<int>(view.height()) / 2;
  // Four rewards need 4 / 3 + 1 = 2 rows, each half the height of the view. The inner height is
  // read back because positions are measured up from the bottom, while the rows fill downwards
  // from the top.
  const float top = view.innerHeight(height * (count / kColumns + 1)).scrollToTop().inner().height();
  for (int i = 0; i < count; ++i) {
    const int id = GetSfsInt(rewards[i], "Id");
    Log::debug("ItemId:{}", id);
    const Ui item =
        addCount(CUserData::GetItemImg(id), GetSfsInt(rewards[i], "Num"), {.fontSize = 20, .inset = {2, 0}});
    item.name(fmt::format("imgReward{}", i)).cascadeOpacity().opacity(0).scale(1.4f).addTo(view);
    // Reward 4 falls in column 1 and row 1, so its centre lies 1.5 cells from the left and 1.5
    // cells below the top.
    item.position(width / 2 + width * (i % kColumns), top - height / 2 - height * (i / kColumns));
    item.run(
        act::sequence(act::delay(time + kBeat * i),
                      act::together(act::fadeIn(kRevealSeconds), act::elasticOut(act::scaleTo(kRevealSeconds, 1)))));
  }
  // No rewards add no time, so the quit button then follows at once.
  return time + kBeat * count;
}

void showAssists(const Ui& ui, const BoardRun& run) {
  for (const Ui& part : ui.all({"labelZhuTitle_0", "Image_26", "labelZhu1", "labelZhuNum", "labelZhuTitle"})) {
    part.visible(run.isRaid());
  }
  // The number is filled in only for a raid, as the labels around it are hidden on other boards.
  if (run.isRaid()) ui["labelZhuNum"].text(run.user().roleInt("QuJingTeamHelp"));
}

}  // namespace

void showEndScreen(const Ui& group, const BoardRun& run, Ui::Callback onNext, Ui::Callback onQuit) {
  const Ui ui = Ui::load("ui/uiFbEnd/uiFbEnd.json").addTo(group);
  Audio::stopMusic();
  Audio::playEffect("sound/s64.mp3");

  const NetObjectPtr board = run.user().GetFbData();
  // The clamp keeps the star index within `imgLight0` to `imgLight2`, and missing board data
  // counts as no stars. In a raid with three stars, a score and five rewards, the time runs from
  // 0.9 to 1.1 to 1.6 s, when the quit button starts to appear.
  float time = revealStars(ui, std::clamp(board ? board->intOr("ComStar") : 0, 0, kMostStars));
  time = revealScore(ui, run, time);
  time = revealRewards(ui["svItems"], GetSfsObjects(board, "FbComReward"), time);
  showAssists(ui, run);
  // Next gets its handler but is left inactive here.
  ui["btnUiFbEndNext"].active(false).onClick(std::move(onNext));
  reveal(ui["btnUiFbEndQuit"].touch(true).onClick(std::move(onQuit)), time, 1.2f, 0.5f);
}

}  // namespace velk
