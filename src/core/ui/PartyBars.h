// The party's health and experience as the board's HUD and the hub's bar show them. `root` is anything above the
// widgets; those that are not there are passed over.
#pragma once

#include <functional>

#include "platform/engine/ui/Ui.h"

namespace velk {

// From 0 to 100.
int healthPercent(int hp, int level);

// "barHp", hidden when empty, "labelHpNow" and "labelHpMax".
void showHealth(const Ui& root, int hp, int level);

// "barLvExp".
void showTeamExp(const Ui& root, int exp, int level);

// The time to the next point of health, on "labelHpReTimeMin" and "labelHpReTimeSec" beside "imgHpRe".
class HpCountdown {
 public:
  // `onElapsed` runs once, a second after 00:00 is reached; it asks the server for the new health.
  explicit HpCountdown(std::function<void()> onElapsed) : mOnElapsed(std::move(onElapsed)) {}

  // Counts down from `seconds` when health is below its maximum; otherwise hides the three widgets.
  void restart(const Ui& root, int hp, int level, int seconds);
  void stop() { mTimers.cancelAll(); }

 private:
  void ReHpTime();
  void showTime() const;

  std::function<void()> mOnElapsed;
  Ui mRoot;
  int mSeconds = 0;
  Timers mTimers;
};

}  // namespace velk
