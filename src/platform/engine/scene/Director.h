// Owns the running scene and advances it in fixed steps. It needs no window and no GL context.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/scene/Node.h"

namespace velk {

class Input;
class Scheduler;

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

class Director {
 public:
  static Director& get();

  // Replaces the running scene.
  void runScene(std::shared_ptr<Node> scene);
  Node* scene() const;

  // One frame: actions, node updates, timers, then the destruction of what was removed.
  void step();
  // The frames that `seconds` of real time are worth, a bounded number after a stall; returns how many ran.
  int advance(double seconds);
  std::int64_t frame() const;
  void draw(DrawList& list) const;

  // Keeps an object alive to the end of the frame.
  void releaseLater(std::shared_ptr<const void> object);

  float timeScale() const;
  void setTimeScale(float scale);

  // No frame runs while the game is in the background.
  void pause();
  void resume();
  bool isPaused() const;

  // Asks the main loop to finish.
  void end();
  bool hasEnded() const;

  // Destroys the scene and goes back to the state of a new process.
  void reset();

  Input& input();
  Scheduler& scheduler();

 private:
  struct State;

  Director();
  void destroyReleased();

  std::unique_ptr<State> mState;
};

}  // namespace velk
