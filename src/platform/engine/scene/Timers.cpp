/*
 * Keeps an owner's named timers in a list whose entries the scheduler shares; the scheduler counts
 * the time and makes the calls. Every way to schedule ends in one method, which updates the live
 * timer of that name or registers a new one. Cancelling only marks a timer as over, and the
 * scheduler drops it on a later pass.
 */
#include "platform/engine/scene/Timers.h"

#include <algorithm>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

namespace velk {

void Timers::every(std::string_view name, float seconds, Callback callback) {
  schedule(name, seconds, seconds, true, std::move(callback));
}

void Timers::every(std::string_view name, float seconds, float delay, Callback callback) {
  schedule(name, seconds, delay, true, std::move(callback));
}

void Timers::after(std::string_view name, float seconds, Callback callback) {
  schedule(name, seconds, seconds, false, std::move(callback));
}

bool Timers::has(std::string_view name) const { return find(name) != nullptr; }

void Timers::cancel(std::string_view name) {
  if (Timer* timer = find(name)) timer->over = true;
}

void Timers::cancelAll() {
  // The scheduler holds these timers too, so clearing the list alone would not stop their calls.
  for (const auto& timer : mTimers) timer->over = true;
  mTimers.clear();
}

void Timers::setPaused(bool paused) {
  // Remembered for timers first scheduled during the pause, which must start out paused.
  mPaused = paused;
  for (const auto& timer : mTimers) timer->paused = paused;
}

Timer* Timers::find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(mTimers, [&](const auto& timer) { return !timer->over && timer->name == name; });
  return found == mTimers.end() ? nullptr : found->get();
}

void Timers::schedule(std::string_view name, float interval, float delay, bool repeats, Callback callback) {
  std::erase_if(mTimers, [](const auto& timer) { return timer->over; });
  Timer* timer = find(name);
  if (timer) {
    // The delay is ignored here. After 1.5 seconds waited, a new interval of 1 is already due at
    // the next unpaused pass.
    timer->due = std::max(0.f, interval);
  } else {
    mTimers.push_back(
        std::make_shared<Timer>(Timer{.name = std::string(name), .due = std::max(0.f, delay), .paused = mPaused}));
    Director::get().scheduler().add(mTimers.back());
    timer = mTimers.back().get();
  }
  timer->interval = std::max(0.f, interval);
  timer->repeats = repeats;
  // Makes a new object because the old callback may be running now, rescheduling its own name.
  timer->callback = std::make_shared<const Callback>(std::move(callback));
}

}  // namespace velk
