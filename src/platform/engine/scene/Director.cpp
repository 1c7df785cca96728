/*
 * Keeps game time and the running scene in one process-wide object. Real seconds go into
 * advance(), which turns them into whole calls of step(); a step runs the scheduler and then
 * destroys what was handed to releaseLater(). So a node removed in the middle of a callback stays
 * valid until the scheduler is done with that frame.
 */
#include "platform/engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "platform/engine/actions/Playback.h"
#include "platform/engine/armature/ArmatureData.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/Scheduler.h"
#include "platform/engine/ui/LayoutFile.h"

namespace velk {
namespace {

// Beyond this a stall slows the game down instead of making it race.
constexpr int kMaxCatchUpFrames = 5;
constexpr int kFramesBetweenSweeps = 2 * kFramesPerSecond;

}  // namespace

struct Director::State {
  struct Pace {
    std::int64_t frame = 0;
    double owed = 0;
    float scale = 1;
    bool paused = false;
    bool ended = false;
  };

  Pace pace;
  std::shared_ptr<Node> scene;
  Scheduler scheduler;
  Input input;
  std::vector<std::shared_ptr<const void>> released;
};

Director::Director() : mState(std::make_unique<State>()) {}

Director& Director::get() {
  // Never destroyed: nodes and other threads may still call it while the process exits.
  static Director& director = *new Director;
  return director;
}

// The old scene may be the caller, so it is put on the release list before it exits. scene() reads
// null while the old one shuts down, and the new one enters only after that.
void Director::runScene(std::shared_ptr<Node> scene) {
  if (const auto old = std::exchange(mState->scene, nullptr)) {
    releaseLater(old);
    old->exit();
    old->cleanUp();
  }
  mState->scene = std::move(scene);
  if (mState->scene) mState->scene->enter();
}

Node* Director::scene() const { return mState->scene.get(); }

void Director::step() {
  if (isPaused() || hasEnded()) return;
  ++mState->pace.frame;
  mState->scheduler.advance(kFrameSeconds * timeScale());
  destroyReleased();
  if (frame() % kFramesBetweenSweeps == 0) {
    ArmatureData::releaseIdle();
    LayoutFile::releaseIdle();
    Texture::releaseIdle();
  }
}

int Director::advance(double seconds) {
  double& owed = mState->pace.owed;
  // A stall of one second leaves 5/60 s owed, so five frames run and the rest is forgotten.
  owed = std::min<double>(owed + seconds, kMaxCatchUpFrames * kFrameSeconds);
  int frames = 0;
  for (; owed + kTimeTolerance >= kFrameSeconds; owed -= kFrameSeconds) {
    // The loop still subtracts the frame, so time spent paused is dropped and not caught up on
    // resuming.
    if (isPaused() || hasEnded()) continue;
    step();
    ++frames;
  }
  return frames;
}

std::int64_t Director::frame() const { return mState->pace.frame; }

void Director::draw(DrawList& list) const {
  if (mState->scene) mState->scene->visit(list, {});
}

void Director::releaseLater(std::shared_ptr<const void> object) { mState->released.push_back(std::move(object)); }

// The list is swapped for an empty one before it is cleared, so what a destructor releases lands
// in a fresh list and the loop goes round again.
void Director::destroyReleased() {
  // A destructor may remove further nodes.
  while (!mState->released.empty()) std::exchange(mState->released, {}).clear();
}

float Director::timeScale() const { return mState->pace.scale; }

void Director::setTimeScale(float scale) { mState->pace.scale = std::max(0.f, scale); }

void Director::pause() { mState->pace.paused = true; }

void Director::resume() { mState->pace.paused = false; }

bool Director::isPaused() const { return mState->pace.paused; }

void Director::end() { mState->pace.ended = true; }

bool Director::hasEnded() const { return mState->pace.ended; }

// The scene goes while the scheduler still exists, as its nodes may call it on their way out. The
// second pass takes what clearing the scheduler may have released, and the unused assets are
// dropped last, once their users are gone.
void Director::reset() {
  mState->input = {};
  runScene(nullptr);
  destroyReleased();
  mState->scheduler.clear();
  destroyReleased();
  mState->pace = {};
  ArmatureData::releaseUnused();
  Texture::releaseUnused();
}

Input& Director::input() { return mState->input; }

Scheduler& Director::scheduler() { return mState->scheduler; }

}  // namespace velk
