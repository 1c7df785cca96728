/*
 * Moves an inner container behind a clipping view. A drag places it directly while `update`
 * measures the finger's speed; after the release `coast` spends that speed and draws the container
 * back to its ends. A scroll to a percentage can glide instead, and `halt` clears the old movement
 * before a new one begins. The list stacks its rows in the same container and remembers the
 * touched one.
 */
#include "platform/engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace velk::widget {
namespace {

// How far a finger moves before a press becomes a drag.
constexpr float kDragSlop = 12;
// The share of the finger's move that the content follows beyond its ends.
constexpr float kOverpull = 0.4f;
// Rates a second: a fling dying away, the same beyond the ends, and the pull back from there.
constexpr float kFriction = 3.5f;
constexpr float kEdgeFriction = 30;
constexpr float kSpring = 14;
constexpr float kSlowestFling = 20;
constexpr float kFastestFling = 4000;

float decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollView::ScrollView() : mInner(std::make_shared<Panel>()) {
  mInner->setCascadeOpacity(true).setCascadeColor(true);
  add(mInner);
  setClipping(true);
  setTouchEnabled(true);
}

Rect ScrollView::restingRange() const {
  // Heights count upwards. A view of 300 from y 0 over 1000 of content allows y from -700, which
  // shows the top, to 0, which shows the bottom.
  const Rect view = localBounds();
  const float spareX = std::max(0.f, mInner->contentSize().width - view.width);
  const float spareY = mInner->contentSize().height - view.height;
  return {view.x - spareX, view.y - spareY, spareX, std::max(0.f, spareY)};
}

Vec2 ScrollView::nearestRest(Vec2 position) const {
  const Rect range = restingRange();
  return {std::clamp(position.x, range.x, range.right()), std::clamp(position.y, range.y, range.top())};
}

void ScrollView::setInnerSize(Size size) {
  const float oldHeight = mInner->contentSize().height;
  mInner->setSize({std::max(size.width, contentSize().width), std::max(size.height, contentSize().height)});
  // Growth goes downwards: from 400 to 600 the container's y drops by 200 before the clamp, and
  // its top stays where it was.
  mInner->setPosition(nearestRest(mInner->position() + Vec2(0, oldHeight - mInner->contentSize().height)));
}

void ScrollView::onResize() {
  setInnerSize(mInner->contentSize());
  scrollToPercent(0, 0);
}

void ScrollView::scrollToPercent(float percent, float seconds) {
  halt();
  const Rect range = restingRange();
  const float share = std::clamp(percent / 100, 0.f, 1.f);
  const Vec2 target = Vec2(range.right(), range.y) + alongAxis(Vec2(-range.width, range.height) * share);
  if (seconds > 0) {
    mGlide = Glide{mInner->position(), target, seconds};
    setUpdating(true);
  } else {
    mInner->setPosition(target);
  }
}

bool ScrollView::wantsDrag(Vec2 travel) const {
  const Rect range = restingRange();
  // A view that bounces can be dragged even if its content fits. Only travel along the axis
  // counts: (30, 5) is 5 for a vertical view, too little.
  const bool canMove = bounces || (horizontal ? range.width : range.height) > 0;
  return isTouchEnabled() && canMove && alongAxis(travel).length() > kDragSlop;
}

// A press stops a fling, but `mSettling` is left alone so that a container beyond its ends is
// still pulled back.
void ScrollView::touchedAt(Widget&) { mVelocity = {}; }

void ScrollView::halt() {
  mGlide.reset();
  mVelocity = mDraggedThisFrame = {};
  mDragging = mSettling = false;
}

void ScrollView::drag(const Touch& touch) {
  // Only the first move halts, since the release needs the speed gathered so far.
  if (!mDragging) halt();
  mDragging = touch.phase == TouchPhase::Moved;
  mSettling = !mDragging;
  setUpdating(true);
  if (!mDragging) return;

  const Vec2 from = mInner->position();
  Vec2 move = alongAxis(toLocal(touch.position) - toLocal(touch.previous));
  mDraggedThisFrame += move;
  const Vec2 rest = nearestRest(from + move);
  // A move of 10 that would end outside shifts a bouncing view by 4; others stop exactly at the
  // end.
  if (rest.x != from.x + move.x) move.x = bounces ? move.x * kOverpull : rest.x - from.x;
  if (rest.y != from.y + move.y) move.y = bounces ? move.y * kOverpull : rest.y - from.y;
  mInner->setPosition(from + alongAxis(move));
}

void ScrollView::update(float seconds) {
  if (seconds <= 0) return;
  if (mDragging) {
    // Smoothed, since the mouse does not report on every frame.
    mVelocity = mVelocity * 0.6f + mDraggedThisFrame * (0.4f / seconds);
    if (mVelocity.length() > kFastestFling) mVelocity = mVelocity * (kFastestFling / mVelocity.length());
    // Emptied each frame, so while a finger is held still the speed shrinks to 0.6 of itself a
    // frame, and a late release hardly throws.
    mDraggedThisFrame = {};
  } else if (mGlide) {
    glide(seconds);
  } else if (mSettling) {
    coast(seconds);
  }
  setUpdating(isMoving());
}

void ScrollView::glide(float seconds) {
  mGlide->elapsed += seconds;
  // Halfway through the time, an eighth of the way is left.
  const float left = 1 - std::min(1.f, mGlide->elapsed / mGlide->seconds);
  mInner->setPosition(mGlide->to + (mGlide->from - mGlide->to) * (left * left * left));
  if (left <= 0) mGlide.reset();
}

void ScrollView::coast(float seconds) {
  const Vec2 moved = mInner->position() + mVelocity * seconds;
  Vec2 beyond = alongAxis(moved - nearestRest(moved));
  const Vec2 rest = moved - beyond;
  mVelocity.x *= decay(beyond.x == 0 ? kFriction : kEdgeFriction, seconds);
  mVelocity.y *= decay(beyond.y == 0 ? kFriction : kEdgeFriction, seconds);
  // The overshoot shrinks at the same pace at any frame rate: 10 becomes about 5 in 0.05 seconds.
  // Without bouncing it is cut to nothing at once.
  beyond = beyond * (bounces ? decay(kSpring, seconds) : 0);
  if (mVelocity.length() < kSlowestFling && beyond.length() < 0.5f) {
    halt();
    beyond = {};
  }
  mInner->setPosition(rest + beyond);
}

void ScrollView::onExit() {
  Widget::onExit();
  // Left set, `mDragging` would keep `isMoving` true.
  if (mDragging) drag({.phase = TouchPhase::Cancelled});
}

std::shared_ptr<Widget> ScrollView::cloneKind() const {
  auto copy = std::make_shared<ScrollView>();
  copyScrollingTo(*copy);
  return copy;
}

void ScrollView::copyScrollingTo(ScrollView& copy) const {
  copy.fill = fill;
  copy.horizontal = horizontal;
  copy.bounces = bounces;
  copy.setInnerSize(mInner->contentSize());
}

void ListView::contentChanged() {
  const std::vector<Widget*> rows = childWidgets(content());
  if (mSelected >= std::ssize(rows)) mSelected = -1;
  float height = 0;
  for (const Widget* row : rows) height += row->boundingBox().height;
  setInnerSize({0, height});

  const Size inner = content().contentSize();
  float top = inner.height;
  for (Widget* row : rows) {
    const Rect box = row->boundingBox();
    top -= box.height;
    // The row moves by the distance from its box to its slot, since its position need not be the
    // box's corner. In 300 of height, rows of 100 and 50 get their bottoms at 200 and 150.
    row->setPosition(row->position() + Vec2((inner.width - box.width) / 2, top) - box.origin());
  }
}

void ListView::touchedAt(Widget& widget) {
  ScrollView::touchedAt(widget);
  const Node* row = &widget;
  while (row && row->parent() != &content()) row = row->parent();
  const std::vector<Widget*> rows = childWidgets(content());
  // A touch on the view itself climbs past the container to null and keeps the selection.
  if (row) mSelected = static_cast<int>(std::ranges::find(rows, row) - rows.begin());
}

std::shared_ptr<Widget> ListView::cloneKind() const {
  auto copy = std::make_shared<ListView>();
  copyScrollingTo(*copy);
  return copy;
}

}  // namespace velk::widget
