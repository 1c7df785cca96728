// Touches, and the nodes that can take them.
#pragma once

#include "platform/engine/scene/Node.h"

namespace velk {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The finger, in screen points.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 previous;
  Vec2 start;
};

enum class TouchClaim {
  Pass,   // not mine
  Share,  // tell me the rest of it, and offer it to the others too
  Take,   // mine alone
};

// A new touch is offered to the touch nodes of the running scene that have touch on, shown or not: lowest priority
// number first, and of equals the topmost.
class TouchNode : public Node {
 public:
  bool isTouchEnabled() const { return mTouchEnabled; }
  void setTouchEnabled(bool on) { mTouchEnabled = on; }
  int touchPriority() const { return mTouchPriority; }
  void setTouchPriority(int priority) { mTouchPriority = priority; }

 protected:
  friend class Input;

  virtual TouchClaim touchBegan(const Touch& touch) = 0;
  // The moves of a claimed touch, then its end or cancellation; they stop if the node leaves the scene.
  virtual void touchContinued(const Touch& touch) = 0;

 private:
  bool mTouchEnabled = false;
  int mTouchPriority = 0;
};

}  // namespace velk
