// An action being played. Only the engine's own code includes this.
#pragma once

#include <memory>

namespace velk {

class Node;
struct RunningAction;

// Sixty steps of a sixtieth need not add up to exactly one second.
inline constexpr double kTimeTolerance = 1e-4;

// Started once, moved to any number of times, finished once.
class Playback {
 public:
  virtual ~Playback() = default;

  virtual void start(RunningAction&) {}
  // An easing may ask for a time a little outside the duration.
  virtual void seek(RunningAction&, double /*time*/) {}
  virtual void finish(RunningAction&) {}
};

struct RunningAction {
  Node& node;
  std::unique_ptr<Playback> playback;
  float duration;
  int tag;
  double elapsed = 0;
  bool started = false;
  // Set when a callback stops the action, so that no later step of it runs.
  bool stopped = false;
};

}  // namespace velk
