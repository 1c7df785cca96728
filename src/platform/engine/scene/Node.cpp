/*
 * Keeps the node tree: who owns whom, which nodes are running, and how position, colour and
 * clipping pass from parent to child. Parents own their children through shared pointers, while
 * the way back is a plain pointer that has to be cleared by hand. Entering starts timers and
 * enrols the node with the scheduler, which needs it for actions and updates. Callbacks may alter
 * the tree at almost any point, so walks that run them go over copies and check again before each
 * step.
 */
#include "platform/engine/scene/Node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/engine/actions/Playback.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

namespace velk {
namespace {

std::uint64_t nextArrival() {
  static std::uint64_t count = 0;
  return ++count;
}

// Callbacks may change the list while it is walked.
template <class T>
std::vector<T> snapshot(const std::vector<T>& list) {
  // The copied shared pointers also keep the elements alive until the walk ends.
  return list;
}

}  // namespace

// Timers wait until enter() sets them going.
Node::Node() { mTimers.setPaused(true); }

Node::~Node() {
  // A child may outlive its parent if someone else holds it, and must not be left pointing at a
  // dead node.
  for (const auto& child : mChildren) child->mParent = nullptr;
}

void Node::attach(const std::shared_ptr<Node>& child) {
  if (!child) return;
  // Moving a node to a new parent keeps its actions and timers, though it exits first if it was
  // running.
  child->removeFromParent(Cleanup::No);
  child->mParent = this;
  child->mArrival = nextArrival();
  // A newcomer has the latest arrival, so the order only breaks if the last child has a higher z.
  if (!mChildren.empty() && mChildren.back()->mZOrder > child->mZOrder) mChildrenUnsorted = true;
  mChildren.push_back(child);
  if (mRunning) child->enter();
}

void Node::removeFromParent(Cleanup cleanup) {
  if (!mParent) return;
  const auto self = shared_from_this();
  // The parent's list may hold the last reference. Handing the node to the director keeps it alive
  // to the end of the frame, even if its own callback asked for the removal.
  Director::get().releaseLater(self);
  std::erase(std::exchange(mParent, nullptr)->mChildren, self);
  exit();
  if (cleanup == Cleanup::Yes) cleanUp();
}

void Node::removeChild(int tag, Cleanup cleanup) {
  if (Node* found = child(tag)) found->removeFromParent(cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
  for (const auto& child : snapshot(mChildren)) {
    // An earlier child's exit may have removed this one or moved it elsewhere.
    if (child->mParent == this) child->removeFromParent(cleanup);
  }
}

const std::vector<std::shared_ptr<Node>>& Node::children() const {
  // Sorting is put off until someone reads the list, so a batch of changes costs one sort. Equal z
  // values fall back on arrival, which keeps the order stable.
  if (std::exchange(mChildrenUnsorted, false)) {
    std::ranges::sort(mChildren, {}, [](const auto& child) { return std::tuple(child->mZOrder, child->mArrival); });
  }
  return mChildren;
}

// If several children share the tag, the first in drawing order is found.
Node* Node::child(int tag) const {
  const auto& all = children();
  const auto found = std::ranges::find(all, tag, &Node::mTag);
  return found == all.end() ? nullptr : found->get();
}

void Node::enter() {
  if (mRunning) return;
  mRunning = true;
  mTimers.setPaused(false);
  wake();
  onEnter();
  for (const auto& child : snapshot(mChildren)) {
    // onEnter() or a sibling may have taken this node out of the scene. A child attached meanwhile
    // has entered already, and its enter() returns at once.
    if (mRunning && child->mParent == this) child->enter();
  }
}

void Node::exit() {
  if (!mRunning) return;
  mRunning = false;
  mTimers.setPaused(true);
  // Children exit before this node's own onExit(), the reverse of entering.
  for (const auto& child : snapshot(mChildren)) {
    if (child->mParent == this) child->exit();
  }
  onExit();
}

void Node::cleanUp() {
  stopAllActions();
  mTimers.cancelAll();
  onCleanup();
  for (const auto& child : snapshot(mChildren)) child->cleanUp();
}

Node& Node::setTag(int tag) {
  mTag = tag;
  return *this;
}

Node& Node::setZOrder(int z) {
  mZOrder = z;
  // Even an unchanged z moves the node in front of its siblings of equal z.
  mArrival = nextArrival();
  if (mParent) mParent->mChildrenUnsorted = true;
  return *this;
}

Node& Node::moved() {
  mTransformStale = true;
  return *this;
}

Node& Node::setPosition(Vec2 position) {
  mPosition = position;
  return moved();
}

Node& Node::setAnchor(Vec2 anchor) {
  mAnchor = anchor;
  return moved();
}

Node& Node::setContentSize(Size size) {
  // Setting the same size again does not call onResize().
  if (size == mContentSize) return *this;
  mContentSize = size;
  moved().onResize();
  return *this;
}

Node& Node::setScale(float x, float y) {
  mScale = {x, y};
  return moved();
}

Node& Node::setRotation(float degrees) {
  mRotation = degrees;
  return moved();
}

void Node::setOrigin(Origin origin) {
  mOrigin = origin;
  moved();
}

Vec2 Node::anchorInPoints() const { return {mAnchor.x * mContentSize.width, mAnchor.y * mContentSize.height}; }

Rect Node::localBounds() const { return {mOrigin == Origin::Anchor ? -anchorInPoints() : Vec2(), mContentSize}; }

const Transform& Node::transform() const {
  if (std::exchange(mTransformStale, false)) {
    // The pivot is the point that scaling and turning leave in place. For a PlacedCorner node of
    // 640 by 1136 with a centred anchor it is (320, 568); at position 0 and scale 2 the left edge
    // goes to 320 - 640 = -320 and the centre stays at 320.
    const Vec2 pivot = mOrigin == Origin::Anchor ? Vec2() : anchorInPoints();
    const Vec2 place = mOrigin == Origin::PlacedCorner ? mPosition + pivot : mPosition;
    mTransform = Transform::of(place, mRotation, mScale) * Transform{.tx = -pivot.x, .ty = -pivot.y};
  }
  return mTransform;
}

Transform Node::worldTransform() const { return mParent ? mParent->worldTransform() * transform() : transform(); }

Node& Node::setVisible(bool visible) {
  mVisible = visible;
  return *this;
}

bool Node::isShown() const { return isDrawn() && (!mParent || mParent->isShown()); }

Node& Node::setOpacity(int opacity) {
  mColor.a = Color::channel(opacity);
  return *this;
}

Node& Node::setColor(Color color) {
  mColor = color.withAlpha(mColor.a);
  return *this;
}

Node& Node::setCascadeOpacity(bool on) {
  mCascadeOpacity = on;
  return *this;
}

Node& Node::setCascadeColor(bool on) {
  mCascadeColor = on;
  return *this;
}

Node& Node::setShader(Shader shader) {
  mPaint.shader = shader;
  return *this;
}

Node& Node::setBlend(Blend blend) {
  mPaint.blend = blend;
  return *this;
}

Node& Node::setClipping(bool on) {
  mClipping = on;
  return *this;
}

Node& Node::run(const Action& action, int tag) {
  // Playback does not start here but on the first advance, so it begins from the node's state at
  // that time. Actions with the same tag run side by side.
  mActions.push_back(std::make_shared<RunningAction>(RunningAction{*this, action.play(), action.duration(), tag}));
  wake();
  return *this;
}

void Node::stopAction(int tag) {
  for (const auto& action : snapshot(mActions)) {
    if (action->tag != tag) continue;
    // Erasing is not enough: advanceActions() may be walking a copy that still holds the action,
    // and the flag makes it skip it.
    action->stopped = true;
    std::erase(mActions, action);
  }
}

void Node::stopAllActions() {
  for (const auto& action : std::exchange(mActions, {})) action->stopped = true;
}

int Node::actionCount() const { return static_cast<int>(mActions.size()); }

void Node::setUpdating(bool on) {
  mUpdating = on;
  wake();
}

void Node::wake() {
  // The flag keeps a node from being added to the scheduler twice.
  if (mAwake || !needsTime()) return;
  mAwake = true;
  Director::get().scheduler().add(this);
}

void Node::advanceActions(float seconds) {
  for (const auto& action : snapshot(mActions)) {
    // An action may have removed the node, and the remaining ones then wait until it enters again.
    if (!mRunning) return;
    if (action->stopped) continue;
    if (!std::exchange(action->started, true)) action->playback->start(*action);
    action->elapsed += seconds;
    // Summed frame times can fall a hair short of the duration; the tolerance saves a needless
    // extra frame. A duration of zero starts and finishes in the same call.
    if (action->elapsed + kTimeTolerance < action->duration) {
      action->playback->seek(*action, action->elapsed);
    } else {
      action->playback->finish(*action);
      std::erase(mActions, action);
    }
  }
}

void Node::visit(DrawList& list, const DrawState& inherited) const {
  if (!isDrawn()) return;
  DrawState own{inherited.transform * transform(), inherited.color == kWhite ? mColor : mColor * inherited.color,
                mPaint, inherited.streamed || mStreamed};
  if (mDrawScale != 1) {
    // Scales about the centre: with the centre at 50 and a scale of 0.8, the shift is 10 and 10 +
    // 0.8 * 50 = 50. It affects drawing alone, as worldTransform() leaves it out.
    own.transform =
        own.transform * Transform::of(localBounds().center() * (1 - mDrawScale), 0, {mDrawScale, mDrawScale});
  }
  // Without cascading, children start from white and full opacity, whatever this node's own are.
  // The shader and blend are not handed down.
  const DrawState passed{own.transform,
                         (mCascadeColor ? own.color : kWhite).withAlpha(mCascadeOpacity ? own.color.a : 255),
                         {},
                         own.streamed};
  // The clip is an upright box, so a turned node clips to the box around it. It holds for the
  // node's own drawing and all its children, and is popped below under the same condition.
  if (mClipping) list.pushClip(own.transform.apply(localBounds()));

  auto child = children().begin();
  // Children below mOwnZOrder are drawn behind the node itself, and the rest in front.
  for (; child != mChildren.end() && (*child)->mZOrder < mOwnZOrder; ++child) (*child)->visit(list, passed);
  draw(list, own);
  for (; child != mChildren.end(); ++child) (*child)->visit(list, passed);

  if (mClipping) list.popClip();
}

}  // namespace velk
