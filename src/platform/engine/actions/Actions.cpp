/*
 * Builds every action as a duration plus a factory, and holds the playbacks that those factories
 * make. Each play gives a new playback, so one action value can run on many nodes, or many times
 * over, without sharing progress. A playback is started, then sought to times counted from its own
 * start, then finished; tweens read the node at the start, and one-off effects wait for the
 * finish. Sequence, Together and Eased drive inner playbacks through the same three calls, and the
 * first two check `run.stopped` before going on to further work.
 */
#include "platform/engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/engine/actions/Playback.h"
#include "platform/engine/scene/Director.h"

namespace velk {

Action::Action() = default;

// A negative or NaN duration fails the comparison and becomes 0.
Action::Action(float duration, Factory factory)
    : mDuration(duration > 0 ? duration : 0), mFactory(std::make_shared<const Factory>(std::move(factory))) {}

// A default action has no factory and plays as the base Playback, whose calls do nothing.
std::unique_ptr<Playback> Action::play() const { return mFactory ? (*mFactory)() : std::make_unique<Playback>(); }

namespace act {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

using Step = std::function<void(Node&, float)>;
using Curve = std::function<float(float)>;

// The arguments are captured by value and copied into each new playback, so nothing that one play
// changes reaches the next.
template <class T, class... Args>
Action make(float duration, Args... args) {
  return {duration, [=] { return std::make_unique<T>(args...); }};
}

// `prepare` reads the node as the tween starts and gives what to do with the progress.
class Tween : public Playback {
 public:
  // `prepare` runs in start, so a tween inside a sequence reads the node when its turn comes, not
  // when the action was built. Seeking before that would call an empty function.
  Tween(float duration, std::function<Step(Node&)> prepare) : mDuration(duration), mPrepare(std::move(prepare)) {}

  void start(RunningAction& run) override { mStep = mPrepare(run.node); }
  void seek(RunningAction& run, double time) override {
    // Progress is not clamped here: an easing that overshoots passes a time outside the duration,
    // and the step extrapolates. Without a duration the progress is 1, which avoids dividing by
    // zero.
    mStep(run.node, mDuration > 0 ? static_cast<float>(time / mDuration) : 1);
  }
  void finish(RunningAction& run) override { mStep(run.node, 1); }

 private:
  float mDuration;
  std::function<Step(Node&)> mPrepare;
  Step mStep;
};

// The effect belongs to finish alone, so however often an instant is sought, it happens once.
class Instant : public Playback {
 public:
  explicit Instant(std::function<void(RunningAction&)> effect) : mEffect(std::move(effect)) {}
  void finish(RunningAction& run) override { mEffect(run); }

 private:
  std::function<void(RunningAction&)> mEffect;
};

// Plays its steps in turn, `passes` times over. A long jump in time finishes every step that it crosses.
class Sequence : public Playback {
 public:
  Sequence(std::shared_ptr<const std::vector<Action>> steps, std::size_t passes)
      : mSteps(std::move(steps)), mCount(mSteps->size() * passes) {}

  void seek(RunningAction& run, double time) override {
    // With steps of 0.5 s and 0.3 s, a seek to 0.7 finishes the first, moves mStepStart to 0.5 and
    // seeks the second to 0.2.
    while (startStep(run)) {
      // The last step is never finished from here, so it can follow an easing past its end; finish
      // completes it.
      const bool last = mIndex + 1 == mCount;
      if (last || time + kTimeTolerance < mStepStart + step().duration()) {
        if (step().duration() > 0) mCurrent->seek(run, time - mStepStart);
        return;
      }
      finishStep(run);
    }
  }

  // Steps not yet reached are started and finished too, so none of their effects is lost in a jump
  // to the end.
  void finish(RunningAction& run) override {
    while (startStep(run)) finishStep(run);
  }

 private:
  // The index runs on through all passes: with two steps, index 3 is the second step of the second
  // pass.
  const Action& step() const { return (*mSteps)[mIndex % mSteps->size()]; }

  bool startStep(RunningAction& run) {
    // An empty list has a count of 0 and leaves here, before step() could take a remainder by
    // zero.
    if (run.stopped || mIndex == mCount) return false;
    if (!mCurrent) {
      mCurrent = step().play();
      mCurrent->start(run);
    }
    return true;
  }

  void finishStep(RunningAction& run) {
    mCurrent->finish(run);
    mCurrent.reset();
    // Adds the step's nominal length, not the time reached, so what is left over goes to the next
    // step. It must come before the index moves, since step() depends on it.
    mStepStart += step().duration();
    ++mIndex;
  }

  std::shared_ptr<const std::vector<Action>> mSteps;
  // Computed from mSteps in the constructor, so it has to be declared after it.
  std::size_t mCount;
  std::size_t mIndex = 0;
  double mStepStart = 0;
  std::unique_ptr<Playback> mCurrent;
};

// Members share one clock. With durations of 0.2 s and 0.5 s, a seek to 0.3 finishes the first and
// seeks the second to 0.3.
class Together : public Playback {
 public:
  Together(const std::vector<Action>& actions, float duration) : mDuration(duration) {
    for (const Action& action : actions) mMembers.push_back({action.play(), action.duration()});
  }

  void start(RunningAction& run) override {
    for (Member& member : mMembers) member.playback->start(run);
  }

  void seek(RunningAction& run, double time) override {
    for (Member& member : mMembers) {
      // An empty playback marks a member that has already finished.
      if (run.stopped || !member.playback) continue;
      // The longest members follow an easing past their end and back.
      if (member.duration < mDuration && time + kTimeTolerance >= member.duration) {
        // The slot is emptied before the effect runs, so finish cannot reach this member a second
        // time.
        std::exchange(member.playback, nullptr)->finish(run);
      } else {
        member.playback->seek(run, time);
      }
    }
  }

  void finish(RunningAction& run) override {
    for (Member& member : mMembers) {
      if (!run.stopped && member.playback) member.playback->finish(run);
    }
  }

 private:
  struct Member {
    std::unique_ptr<Playback> playback;
    float duration;
  };

  float mDuration;
  std::vector<Member> mMembers;
};

class Eased : public Playback {
 public:
  Eased(const Action& action, Curve curve)
      : mInner(action.play()), mDuration(action.duration()), mCurve(std::move(curve)) {}

  void start(RunningAction& run) override { mInner->start(run); }
  void seek(RunningAction& run, double time) override {
    // The linear progress is clamped, but the curve's result is not, so the inner action may be
    // asked for a time outside its duration.
    const float progress = mDuration > 0 ? std::clamp(static_cast<float>(time / mDuration), 0.f, 1.f) : 1;
    mInner->seek(run, mCurve(progress) * mDuration);
  }
  // Bypasses the curve, so the end is exact even where the curve misses 1: elasticOut with period
  // 0.3 gives about 1.0005 there.
  void finish(RunningAction& run) override { mInner->finish(run); }

 private:
  std::unique_ptr<Playback> mInner;
  float mDuration;
  Curve mCurve;
};

Action tweenFrom(float seconds, std::function<Step(Node&)> prepare) {
  // The first `seconds` is the action's duration, the second goes to the Tween.
  return make<Tween>(seconds, seconds, std::move(prepare));
}

Action instant(std::function<void(RunningAction&)> effect) { return make<Instant>(0, std::move(effect)); }

Action ease(const Action& action, Curve curve) { return make<Eased>(action.duration(), action, std::move(curve)); }

Action loop(std::vector<Action> steps, std::size_t passes, float duration) {
  // The steps sit behind a shared pointer, so playing copies the pointer and not the list.
  return make<Sequence>(duration, std::make_shared<const std::vector<Action>>(std::move(steps)), passes);
}

// Exact at both ends.
float mix(float from, float to, float t) { return from * (1 - t) + to * t; }
Vec2 mix(Vec2 from, Vec2 to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }
int mixChannel(int from, int to, float t) {
  // Rounds to the nearest: halfway from 0 to 255 is 127.5, which gives 128.
  return static_cast<int>(std::lround(mix(static_cast<float>(from), static_cast<float>(to), t)));
}

// Carries the node from where it stands, and keeps what others move it by on the way.
Step shifting(const Node& node, Vec2 offset) {
  return [offset, base = node.position(), left = node.position()](Node& n, float t) mutable {
    // Whatever moved the node since the last step shifts the base. With an offset of 10, the node
    // is left at 5 halfway; if something adds 3, the step at 0.6 finds 8, raises the base to 3 and
    // sets 9.
    base += n.position() - left;
    left = base + offset * t;
    n.setPosition(left);
  };
}

Step scaling(const Node& node, Vec2 to) {
  return [from = Vec2(node.scaleX(), node.scaleY()), to](Node& n, float t) {
    n.setScale(mix(from.x, to.x, t), mix(from.y, to.y, t));
  };
}

Step fading(int from, int to) {
  return [=](Node& n, float t) { n.setOpacity(mixChannel(from, to, t)); };
}

}  // namespace

Action tween(float seconds, std::function<void(Node&, float)> apply) {
  // Each start copies `apply`, so state that it keeps inside itself begins afresh.
  return tweenFrom(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

// A jump of no height. It sets absolute positions, so unlike moveBy it overrides other movement.
Action moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0); }

Action moveBy(float seconds, Vec2 offset) {
  return tweenFrom(seconds, [=](Node& node) { return shifting(node, offset); });
}

Action jumpTo(float seconds, Vec2 position, float height) {
  return tweenFrom(seconds, [=](Node& node) {
    return [=, from = node.position()](Node& n, float t) {
      // The arc is 0 at both ends and equals `height` halfway, where t * (1 - t) is a quarter. A
      // height of 80 adds 60 at t = 0.25.
      n.setPosition(mix(from, position, t) + Vec2(0, 4 * height * t * (1 - t)));
    };
  });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
  return tweenFrom(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
  // The target is worked out from the scale at the start, so repeated plays compound: 2 by a
  // factor of 1.5 gives 3, then 4.5.
  return tweenFrom(seconds, [=](Node& node) { return scaling(node, Vec2(node.scaleX(), node.scaleY()) * factor); });
}

Action rotateBy(float seconds, float degrees) {
  return tweenFrom(seconds, [=](Node& node) {
    return [=, from = node.rotation()](Node& n, float t) { n.setRotation(from + degrees * t); };
  });
}

Action fadeTo(float seconds, int opacity) {
  return tweenFrom(seconds, [=](Node& node) { return fading(node.opacity(), Color::channel(opacity)); });
}

Action fadeIn(float seconds) { return tween(seconds, fading(0, 255)); }

Action fadeOut(float seconds) { return tween(seconds, fading(255, 0)); }

Action tintTo(float seconds, Color color) {
  return tweenFrom(seconds, [=](Node& node) {
    return [=, from = node.color()](Node& n, float t) {
      n.setColor({mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
    };
  });
}

Action delay(float seconds) { return make<Playback>(seconds); }

Action call(std::function<void()> callback) {
  // An empty function would throw when called, so it becomes an action that does nothing.
  if (!callback) return {};
  return instant([callback = std::move(callback)](RunningAction&) { callback(); });
}

Action call(std::function<void(Node&)> callback) {
  if (!callback) return {};
  return instant([callback = std::move(callback)](RunningAction& run) { callback(run.node); });
}

Action place(Vec2 position) {
  return call([=](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
  return instant([](RunningAction& run) {
    run.node.removeFromParent();
    // The removal stopped this action too, but the calls that follow it at once are still meant to run.
    run.stopped = false;
  });
}

Action sequence(std::vector<Action> steps) {
  double duration = 0;
  // A step that runs forever makes the sum infinite, so the steps after it are never reached.
  for (const Action& step : steps) duration += step.duration();
  return loop(std::move(steps), 1, static_cast<float>(duration));
}

Action together(std::vector<Action> parts) {
  float duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.duration());
  return make<Together>(duration, std::move(parts), duration);
}

Action forever(Action action) {
  // A pass that takes no time would never let the frame end.
  if (action.duration() < kFrameSeconds) action = together(action, delay(kFrameSeconds));
  // The list has one step, so multiplying its size by the largest count cannot overflow.
  return loop({std::move(action)}, std::numeric_limits<std::size_t>::max(), std::numeric_limits<float>::infinity());
}

Action easeIn(Action action, float rate) {
  // With a rate of 2, half the time gives a quarter of the way.
  return ease(action, [=](float t) { return std::pow(t, rate); });
}

Action sineOut(Action action) {
  return ease(action, [](float t) { return std::sin(t * kPi / 2); });
}

Action sineInOut(Action action) {
  return ease(action, [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action backIn(Action action) {
  // Dips below 0 first, about -0.09 at t = 0.5, so the node backs away before it sets off.
  return ease(action, [](float t) { return t * t * (t + kBackOvershoot * (t - 1)); });
}

Action elasticOut(Action action, float period) {
  // `period` is a share of the whole duration and must not be 0. With 0.3, the first overshoot is
  // near t = 0.15, at about 1.35.
  return ease(action, [=](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); });
}

}  // namespace act
}  // namespace velk
