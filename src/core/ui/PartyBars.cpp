/*
 * Writes health and experience into widgets found by name, and runs a one-second timer that counts
 * down to the next health point and then calls its owner back.
 */
#include "core/ui/PartyBars.h"

#include <algorithm>

#include "core/model/Formulas.h"
#include "core/model/Saturate.h"

namespace velk {

int healthPercent(int hp, int level) { return std::clamp(sat::percent(hp, GameTools::GetTeamHpMax(level)), 0, 100); }

void showHealth(const Ui& root, int hp, int level) {
  root.find("barHp").visible(hp >= 1).percent(healthPercent(hp, level));
  root.find("labelHpNow").text(hp);
  root.find("labelHpMax").text(GameTools::GetTeamHpMax(level));
}

void showTeamExp(const Ui& root, int exp, int level) {
  root.find("barLvExp").percent(GameTools::GetTeamExpPercent(exp, level));
}

void HpCountdown::restart(const Ui& root, int hp, int level, int seconds) {
  // Ends any earlier countdown, even when health is full and no new one starts.
  stop();
  mRoot = root;
  mSeconds = std::max(seconds, 0);
  const bool regenerating = hp < GameTools::GetTeamHpMax(level);
  for (const auto* name : {"labelHpReTimeMin", "labelHpReTimeSec", "imgHpRe"}) root.find(name).visible(regenerating);
  if (!regenerating) return;
  showTime();
  mTimers.every("ReHpTime", 1, [this] { ReHpTime(); });
}

// From 2 seconds the ticks show 1 and 0, and the third one reports.
void HpCountdown::ReHpTime() {
  if (mSeconds > 0) {
    --mSeconds;
    showTime();
  } else {
    // Stops before the callback, which may call restart; stopping afterwards would cancel the new
    // timer.
    stop();
    mOnElapsed();
  }
}

void HpCountdown::showTime() const {
  mRoot.find("labelHpReTimeMin").text("{:02}", mSeconds / 60);
  mRoot.find("labelHpReTimeSec").text("{:02}", mSeconds % 60);
}

}  // namespace velk
