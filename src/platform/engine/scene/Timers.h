// Named timers that end with their owner. They run on game time, so the time scale applies.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace velk {

struct Timer;

// Scheduling a name that is already scheduled makes no second timer: the one there keeps the time that it has waited
// and takes the new interval and callback. Cancel first to start afresh.
class Timers {
 public:
  using Callback = std::function<void()>;

  Timers() = default;
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;
  ~Timers() { cancelAll(); }

  // At most once a frame; an interval of 0 is every frame.
  void every(std::string_view name, float seconds, Callback callback);
  // The same, with the first call after `delay` in place of the interval.
  void every(std::string_view name, float seconds, float delay, Callback callback);
  void after(std::string_view name, float seconds, Callback callback);

  bool has(std::string_view name) const;
  void cancel(std::string_view name);
  void cancelAll();
  void setPaused(bool paused);

 private:
  Timer* find(std::string_view name) const;
  void schedule(std::string_view name, float interval, float delay, bool repeats, Callback callback);

  std::vector<std::shared_ptr<Timer>> mTimers;
  bool mPaused = false;
};

}  // namespace velk
