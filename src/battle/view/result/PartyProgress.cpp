/*
 * Runs a loop driven by a timer and a tap. growFrom sets the level and the bar, GrowTeamExp raises
 * the bar tick by tick, and a full bar with levels left opens the level-up panel, whose button
 * calls growFrom for the next level. The loop ends when the shown level reaches the role's Lv.
 * SetFightScore starts it once there is a role record, and mLevelUpLayout doubles as the sign that
 * a panel is open.
 */
#include "battle/view/result/PartyProgress.h"

#include <algorithm>
#include <cstdlib>

#include "battle/view/result/LevelUpPanel.h"
#include "core/CUserData.h"
#include "core/model/Saturate.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

constexpr float kGrowSeconds = 0.03f;
// Each level takes a tap, so their number must not be whatever the server says.
constexpr int kMostLevelsShown = 20;
constexpr float kRankShare = 0.6f;
constexpr float kBeforeButton = 6;

// The bar is only empty or full when the experience is exactly that.
int targetPercent(int exp, int level) {
  if (exp == GameTools::GetTeamExpNeed(level)) return 100;
  return exp == 0 ? 0 : std::clamp(GameTools::GetTeamExpPercent(exp, level), 1, 99);
}

float scaledWidth(const Ui& widget) { return widget.width() * widget.scale().x; }

}  // namespace

PartyProgress::PartyProgress(CUserData& user, Ui endLayout) : mUser(user), mEndLayout(endLayout) {
  for (const Ui& part : mEndLayout.all({"labelFightScore", "labelTop", "imgUp", "labelUp"})) part.enabled(false);
  mEndLayout["imgLoading"].opacity(255).run(act::forever(act::rotateBy(1, 360)));
}

void PartyProgress::SetFightScore() {
  const NetObjectPtr role = mUser.GetRoleData();
  // With a panel open the loop is under way, and starting again would reset the bar beneath it.
  if (!role || mLevelUpLayout) return;
  const int level = role->getInt("Lv");
  // At level 50, an old level of 10 becomes 30, and one of 60 becomes 50. The saturating
  // subtraction keeps the lower bound from wrapping above the upper one, which clamp does not
  // allow.
  const int oldLevel = std::clamp(role->intOr("OldLv", level), sat::sub(level, kMostLevelsShown), level);
  const int oldExp = role->intOr("OldTeamExp", role->getInt("TeamExp"));
  mEndLayout["imgLoading"].opacity(0);
  mEndLayout["labelFightScore"].enabled(true).text(role->intOr("AddTeamExp"));
  growFrom(oldLevel, GameTools::GetTeamExpPercent(oldExp, oldLevel));
  showRank();
}

void PartyProgress::stopWaiting() { mEndLayout["imgLoading"].stopActions().opacity(0); }

void PartyProgress::showRank() {
  const int rank = mUser.GetRoleData()->intOr("Rank");
  const int lastRank = mUser.GetRoleData()->intOr("LastRank");
  const bool moved = lastRank > 0 && lastRank != rank;
  const Ui arrow = mEndLayout["imgUp"];
  // A smaller rank is the better one: going from 8 to 5 shows the first picture.
  if (moved) arrow.enabled(true).picture(rank < lastRank ? "img/ui_403.png" : "img/ui_413.png");

  // The rank, its arrow and the change keep left of the rankings button, and the rank has the larger share.
  const Ui button = mEndLayout["btnRankings"];
  const float end = button.x() - scaledWidth(button) / 2 - kBeforeButton;
  const Ui place = mEndLayout["labelTop"].enabled(true).text(rank);
  const float room = end - place.x() - (moved ? scaledWidth(arrow) : 0);
  // The room is measured on the layout, the limit in the label's own unscaled width, hence the
  // division. With a room of 100, a rank that moved may take 60.
  place.atMost((moved ? kRankShare * room : room) / place.scale().x);
  if (!moved) return;

  // Placed only now, because it follows the width that the rank's text has after fitting.
  arrow.x(place.x() + scaledWidth(place) + scaledWidth(arrow) / 2);
  const Ui change = mEndLayout["labelUp"].enabled(true).x(arrow.x() + scaledWidth(arrow) / 2);
  // Widened before the subtraction, so that extreme ranks cannot overflow an int.
  change.text(std::abs(std::int64_t{lastRank} - rank)).atMost((end - change.x()) / change.scale().x);
}

void PartyProgress::growFrom(int level, int percent) {
  mShownLevel = level;
  mEndLayout["labelFightEndLv"].text(level);
  mEndLayout["barFightEndLvExp"].percent(percent);
  // With no level left to gain, the player need not wait for the bar.
  if (!hasLevelToGain()) mEndLayout["btnFightEndOk"].usable(true);
  mExpTarget = hasLevelToGain() ? 100 : targetPercent(mUser.roleInt("TeamExp"), level);
  mTimers.cancel("GrowTeamExp");
  mTimers.every("GrowTeamExp", kGrowSeconds, [this] { GrowTeamExp(); });
}

void PartyProgress::GrowTeamExp() {
  const Ui bar = mEndLayout["barFightEndLvExp"];
  // A target of 100 grows by 10 a tick, so an empty bar fills in ten ticks. Below 10 the division
  // would give 0 and the bar would never arrive.
  const int step = mExpTarget < 20 ? 1 : mExpTarget / 10;
  if (bar && bar.percent() < mExpTarget) {
    bar.percent(std::min(bar.percent() + step, mExpTarget));
    return;
  }
  mTimers.cancel("GrowTeamExp");
  if (hasLevelToGain()) {
    ShowTeamLevelUp();
  } else {
    mEndLayout["btnFightEndOk"].usable(true);
  }
}

void PartyProgress::ShowTeamLevelUp() {
  Audio::playEffect("sound/s64.mp3");
  mLevelUpLayout = createLevelUpPanel(mShownLevel, mUser.GetRoleData()).addTo(mEndLayout.parent()).play("In");
  mLevelUpLayout["btnTeamLevelOk"].pressEffect().onClick([this] { menuTeamLevelUpCloseCallback(); });
}

void PartyProgress::menuTeamLevelUpCloseCallback() {
  mLevelUpLayout.remove();
  // An empty handle lets SetFightScore work again.
  mLevelUpLayout = {};
  growFrom(mShownLevel + 1, 0);
}

bool PartyProgress::hasLevelToGain() const { return mShownLevel < mUser.roleInt("Lv"); }

}  // namespace velk
