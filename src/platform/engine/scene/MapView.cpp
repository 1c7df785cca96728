/*
 * Pans a child node inside a clipped view. Touch events move the map at once and add up the
 * distance; update() turns that into a speed once a frame and, after the finger lifts, lets the
 * map glide on. Scrolling by the game runs as an action on the map, so stopScrolling() has to end
 * both the action and the glide before anything else takes over.
 */
#include "platform/engine/scene/MapView.h"

#include <algorithm>
#include <utility>

#include "platform/engine/actions/Actions.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Director.h"

namespace velk {
namespace {

constexpr int kScrollAction = 0x5c7011;
constexpr float kDragThreshold = 12;
constexpr float kGlideKeptPerFrame = 0.92f;
constexpr float kSlowestGlide = 0.3f;

// An offset that the game has put beyond the range stays there until the finger brings it back.
float pan(float offset, float distance, float view, float map) {
  if (map <= view) return offset;
  // With a view of 640 and a map of 1000 the offset runs from -360 to 0, so -300 dragged by -100
  // stops at -360. An offset already at 50 widens the range to 50: it can come back but go no
  // further out.
  return std::clamp(offset + distance, std::min(view - map, offset), std::max(0.f, offset));
}

}  // namespace

std::shared_ptr<MapView> MapView::create(Size viewSize, std::shared_ptr<Node> map) {
  auto view = std::make_shared<MapView>();
  view->setContentSize(viewSize).setClipping(true);
  view->setTouchPriority(kMapViewTouchPriority);
  view->setTouchEnabled(true);
  view->setUpdating(true);
  map->setAnchor({0, 0}).setPosition({0, 0});
  view->mMap = view->add(std::move(map));
  return view;
}

Vec2 MapView::contentOffset() const { return mMap ? mMap->position() : Vec2(); }

void MapView::setContentOffset(Vec2 offset) {
  stopScrolling();
  if (mMap) mMap->setPosition(offset);
}

void MapView::scrollTo(Vec2 offset, float seconds) {
  stopScrolling();
  if (mMap) mMap->run(act::moveTo(seconds, offset), kScrollAction);
}

void MapView::stopScrolling() {
  mSpeed = {};
  if (mMap) mMap->stopAction(kScrollAction);
}

TouchClaim MapView::touchBegan(const Touch& touch) {
  if (!isShown() || !containsWorldPoint(touch.position)) return TouchClaim::Pass;
  mDragging = false;
  // A finger put down halts a glide, while a scroll begun by the game runs on until a drag really
  // starts.
  mSpeed = mDraggedThisFrame = {};
  return TouchClaim::Share;
}

void MapView::touchContinued(const Touch& touch) {
  if (touch.phase != TouchPhase::Moved || !isTouchEnabled()) {
    // The speed is left as it is, and update() takes it over for the glide.
    mDragging = false;
    return;
  }
  Vec2 from = touch.previous;
  if (!mDragging) {
    if ((touch.position - touch.start).length() < kDragThreshold) return;
    mDragging = true;
    // Measured from where the finger went down, so the distance spent reaching the threshold is
    // not lost.
    from = touch.start;
    stopScrolling();
    Director::get().input().cancelTouchUnder(*this);
  }
  // Both points are converted, so the map keeps up with the finger even if the view is scaled or
  // turned.
  const Vec2 distance = toLocal(touch.position) - toLocal(from);
  mDraggedThisFrame += distance;
  panBy(distance);
}

void MapView::update(float) {
  if (mDragging) {
    // Averaging smooths uneven touch events and lets the speed die down when the finger rests: 8
    // becomes 4, then 2. A finger that pauses before lifting therefore hardly throws the map.
    mSpeed = (mSpeed + std::exchange(mDraggedThisFrame, {})) / 2;
  } else if (mSpeed.length() > kSlowestGlide) {
    // The speed is per frame, not per second. Starting from 10 points it goes to 9.2, then about
    // 8.5, and the map rests once it is no more than kSlowestGlide.
    panBy(mSpeed);
    mSpeed = mSpeed * kGlideKeptPerFrame;
  }
}

void MapView::panBy(Vec2 distance) {
  if (!mMap) return;
  const Vec2 offset = contentOffset();
  // The bounding box takes in the map's own scale, so a zoomed map gets the matching range.
  const Size map = mMap->boundingBox().size();
  mMap->setPosition(pan(offset.x, distance.x, contentSize().width, map.width),
                    pan(offset.y, distance.y, contentSize().height, map.height));
}

}  // namespace velk
