// Advances what is alive in time: the nodes that have actions or updates, and the timers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Node.h"

namespace velk {

struct Timer {
  std::string name;
  // Shared, so that a callback outlives its own replacement.
  std::shared_ptr<const Timers::Callback> callback;
  float interval = 0;
  float due = 0;
  double waited = 0;
  bool repeats = false;
  bool paused = false;
  bool over = false;
};

// Whatever joins during a pass has its first turn in the next.
class Scheduler {
 public:
  void add(Handle<Node> node) { mNodes.push_back(std::move(node)); }
  void add(std::shared_ptr<Timer> timer) { mTimers.push_back(std::move(timer)); }

  void advance(float seconds);
  void clear();

 private:
  void advanceNodes(float seconds);
  void advanceTimers(float seconds);

  std::vector<Handle<Node>> mNodes;
  std::vector<std::shared_ptr<Timer>> mTimers;
};

}  // namespace velk
