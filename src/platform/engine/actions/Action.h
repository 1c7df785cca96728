// An action is a value that describes a change over time; a node runs its own copy.
#pragma once

#include <functional>
#include <memory>

namespace velk {

class Playback;

class Action {
 public:
  using Factory = std::function<std::unique_ptr<Playback>()>;

  // Does nothing and takes no time.
  Action();
  Action(float duration, Factory factory);

  float duration() const { return mDuration; }
  std::unique_ptr<Playback> play() const;

 private:
  float mDuration = 0;
  std::shared_ptr<const Factory> mFactory;
};

}  // namespace velk
