#include "platform/engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/engine/actions/Playback.h"

namespace velk {

void Scheduler::advance(float seconds) {
  advanceNodes(seconds);
  advanceTimers(seconds);
}

void Scheduler::clear() {
  for (const auto& handle : std::exchange(mNodes, {})) {
    if (handle) handle->mAwake = false;
  }
  for (const auto& timer : std::exchange(mTimers, {})) timer->over = true;
}

void Scheduler::advanceNodes(float seconds) {
  const std::size_t count = mNodes.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Node* node = mNodes[i].get()) node->advanceActions(seconds);
  }
  for (std::size_t i = 0; i < count; ++i) {
    Node* node = mNodes[i].get();
    if (node && node->mRunning && node->mUpdating) node->update(seconds);
  }
  std::erase_if(mNodes, [](const Handle<Node>& node) {
    if (node) node->mAwake = node->needsTime();
    return !node || !node->mAwake;
  });
}

void Scheduler::advanceTimers(float seconds) {
  for (std::size_t i = 0, count = mTimers.size(); i < count; ++i) {
    Timer& timer = *mTimers[i];
    if (timer.over || timer.paused) continue;
    timer.waited += seconds;
    if (timer.waited + kTimeTolerance < timer.due) continue;

    // What is left over counts towards the next call, so that a one-second timer does not drift.
    timer.waited = std::min<double>(timer.waited - timer.due, seconds);
    timer.due = timer.interval;
    timer.over = !timer.repeats;
    const auto callback = timer.callback;
    (*callback)();
  }

  // Dropping a callback may destroy anything that it holds, so the list is put in order first.
  std::vector<std::shared_ptr<Timer>> ended;
  std::erase_if(mTimers, [&](const auto& timer) {
    if (timer->over) ended.push_back(timer);
    return timer->over;
  });
  for (const auto& timer : ended) timer->callback.reset();
}

}  // namespace velk
