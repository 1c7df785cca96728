// The scene graph's node: a place, a colour, children, actions and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/actions/Action.h"
#include "platform/engine/render/Paint.h"
#include "platform/engine/scene/Geometry.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Timers.h"

namespace velk {

class DrawList;
struct DrawState;
struct RunningAction;

inline constexpr int kNoTag = -1;

// Whether removing a node also stops the actions and timers of its subtree.
enum class Cleanup { Yes, No };

// A node is always held by a shared pointer. Once removed it lives to the end of the frame, so `this` stays valid
// inside any callback.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }

  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree. A child keeps its own z-order and tag unless given others, and leaves the parent that it had.
  template <class T>
  Handle<T> add(std::shared_ptr<T> child) {
    attach(child);
    return child;
  }
  template <class T>
  Handle<T> add(std::shared_ptr<T> child, int z) {
    if (child) child->Node::setZOrder(z);
    return add(std::move(child));
  }
  template <class T>
  Handle<T> add(std::shared_ptr<T> child, int z, int tag) {
    if (child) child->Node::setTag(tag);
    return add(std::move(child), z);
  }

  void removeFromParent(Cleanup cleanup = Cleanup::Yes);
  // Removes the first child with the tag, if there is one.
  void removeChild(int tag, Cleanup cleanup = Cleanup::Yes);
  void removeAllChildren(Cleanup cleanup = Cleanup::Yes);

  Node* parent() const { return mParent; }
  // In drawing order: by z-order, then by order of adding. Copy the list before changing the tree in a loop over it.
  const std::vector<std::shared_ptr<Node>>& children() const;
  // The first child with the tag, or null.
  Node* child(int tag) const;
  template <class T>
  T* child(int tag) const {
    return dynamic_cast<T*>(child(tag));
  }
  // Whether the node is in the running scene.
  bool isRunning() const { return mRunning; }

  int tag() const { return mTag; }
  Node& setTag(int tag);
  int zOrder() const { return mZOrder; }
  // Also puts the node last among its siblings of that z-order.
  Node& setZOrder(int z);

  // Place. The anchor, a fraction of the content size, is the point that stands at the position and that the node
  // turns and scales about.
  Vec2 position() const { return mPosition; }
  Node& setPosition(Vec2 position);
  Node& setPosition(Number auto x, Number auto y) { return setPosition(Vec2(x, y)); }
  Vec2 anchor() const { return mAnchor; }
  Node& setAnchor(Vec2 anchor);
  Size contentSize() const { return mContentSize; }
  Node& setContentSize(Size size);
  float scaleX() const { return mScale.x; }
  float scaleY() const { return mScale.y; }
  Node& setScale(float scale) { return setScale(scale, scale); }
  Node& setScale(float x, float y);
  Node& setScaleX(float x) { return setScale(x, mScale.y); }
  // Degrees, clockwise.
  float rotation() const { return mRotation; }
  Node& setRotation(float degrees);

  // The content in the node's own space, in its parent's and on the screen.
  virtual Rect localBounds() const;
  Rect boundingBox() const { return transform().apply(localBounds()); }
  Rect worldBounds() const { return worldTransform().apply(localBounds()); }
  const Transform& transform() const;
  Transform worldTransform() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
  Vec2 worldPosition() const { return mParent ? mParent->toWorld(mPosition) : mPosition; }
  bool containsWorldPoint(Vec2 world) const { return localBounds().contains(toLocal(world)); }

  // Look. Opacity and colour reach the children only where cascading is on.
  bool isVisible() const { return mVisible; }
  Node& setVisible(bool visible);
  // Whether the node and all its ancestors are drawn.
  bool isShown() const;
  int opacity() const { return mColor.a; }
  Node& setOpacity(int opacity);
  Color color() const { return mColor.withAlpha(255); }
  // The colour's alpha is ignored.
  Node& setColor(Color color);
  bool cascadesOpacity() const { return mCascadeOpacity; }
  Node& setCascadeOpacity(bool on);
  bool cascadesColor() const { return mCascadeColor; }
  Node& setCascadeColor(bool on);
  Shader shader() const { return mPaint.shader; }
  Node& setShader(Shader shader);
  Blend blend() const { return mPaint.blend; }
  Node& setBlend(Blend blend);
  // Whether the node and its subtree show only inside its bounds.
  bool isClipping() const { return mClipping; }
  Node& setClipping(bool on);
  // Lets the subtree's new pictures and glyphs appear a few frames late rather than hold a frame up.
  void setStreamed(bool on) { mStreamed = on; }

  // Time. Actions and timers wait while the node is outside the running scene.
  Node& run(const Action& action, int tag = kNoTag);
  void stopAction(int tag);
  void stopAllActions();
  int actionCount() const;
  Timers& timers() { return mTimers; }

  // Adds the subtree to the list. `inherited` is the parent's transform and the colour that it passes down.
  void visit(DrawList& list, const DrawState& inherited) const;

 protected:
  // Where the node's own space starts and which of its points stands at its position.
  enum class Origin {
    Corner,        // space from the bottom left corner; the anchor stands at the position
    Anchor,        // space from the anchor, which stands at the position
    PlacedCorner,  // space from the corner, which stands at the position while the node is not scaled or turned
  };
  void setOrigin(Origin origin);
  // Draws the subtree larger or smaller about its middle; its place and its touch area stay as they are.
  void setDrawScale(float scale) { mDrawScale = scale; }

  // The node itself draws after the children below this z-order, at first 0, and before the rest.
  void setOwnZOrder(int z) { mOwnZOrder = z; }
  virtual void draw(DrawList&, const DrawState&) const {}
  // False leaves out the whole subtree.
  virtual bool isDrawn() const { return mVisible; }

  // While on and in the running scene, `update` is called every frame after the actions, with the scaled step.
  void setUpdating(bool on);
  virtual void update(float /*seconds*/) {}

  virtual void onEnter() {}
  virtual void onExit() {}
  // The node or an ancestor was removed with clean-up.
  virtual void onCleanup() {}
  virtual void onResize() {}

 private:
  friend class Director;
  friend class Scheduler;

  void attach(const std::shared_ptr<Node>& child);
  void enter();
  void exit();
  void cleanUp();
  bool needsTime() const { return mRunning && (mUpdating || !mActions.empty()); }
  void wake();
  void advanceActions(float seconds);
  Node& moved();
  Vec2 anchorInPoints() const;

  Node* mParent = nullptr;
  mutable std::vector<std::shared_ptr<Node>> mChildren;
  int mTag = kNoTag;
  int mZOrder = 0;
  int mOwnZOrder = 0;
  std::uint64_t mArrival = 0;

  Vec2 mPosition;
  Vec2 mAnchor;
  Vec2 mScale{1, 1};
  Size mContentSize;
  float mRotation = 0;
  float mDrawScale = 1;
  Origin mOrigin = Origin::Corner;
  mutable Transform mTransform;

  Color mColor;
  Paint mPaint;

  std::vector<std::shared_ptr<RunningAction>> mActions;
  Timers mTimers;

  mutable bool mTransformStale = false;
  mutable bool mChildrenUnsorted = false;
  bool mRunning = false;
  bool mVisible = true;
  bool mCascadeOpacity = false;
  bool mCascadeColor = false;
  bool mClipping = false;
  bool mStreamed = false;
  bool mUpdating = false;
  bool mAwake = false;
};

}  // namespace velk
