/*
 * Follows a touch from start to end: touchBegan picks the topmost widget under the point and holds
 * it, and touchContinued passes the later phases on to it. Once an enclosing scroll view wants the
 * movement as a drag, the held widget gets a cancel and the view gets the rest. Between calls at
 * most one of mHeld and mDragged is set.
 */
#include "platform/engine/ui/TouchGroup.h"

#include <ranges>
#include <utility>

#include "platform/engine/ui/ScrollView.h"

namespace velk {
namespace {

// Children are tried before their parent and the last child first, so what is drawn on top wins. A
// child can be hit outside its parent's box unless the parent clips. A node that is not a widget
// ends the search of its branch.
Widget* topmostAt(Node& node, Vec2 point) {
  auto* self = dynamic_cast<Widget*>(&node);
  if (!self || !self->isVisible() || !self->isEnabled()) return nullptr;
  const auto inside = [&] { return !self->localBounds().empty() && self->containsWorldPoint(point); };
  if (self->isClipping() && !inside()) return nullptr;
  for (const auto& child : node.children() | std::views::reverse) {
    if (Widget* hit = topmostAt(*child, point)) return hit;
  }
  return self->isTouchEnabled() && inside() ? self : nullptr;
}

// Innermost first, the widget itself included.
std::vector<widget::ScrollView*> scrollViewsAround(Widget& widget) {
  std::vector<widget::ScrollView*> views;
  for (Node* node = &widget; node; node = node->parent()) {
    if (auto* view = dynamic_cast<widget::ScrollView*>(node)) views.push_back(view);
  }
  return views;
}

Touch withPhase(Touch touch, TouchPhase phase) {
  touch.phase = phase;
  return touch;
}

}  // namespace

std::shared_ptr<TouchGroup> TouchGroup::create(int priority) {
  auto group = std::make_shared<TouchGroup>();
  group->setContentSize(kDesignSize);
  group->setTouchPriority(priority);
  group->setTouchEnabled(true);
  return group;
}

Widget* TouchGroup::widgetAt(Vec2 point) const {
  if (!isShown()) return nullptr;
  for (const auto& child : children() | std::views::reverse) {
    if (Widget* hit = topmostAt(*child, point)) return hit;
  }
  return nullptr;
}

TouchClaim TouchGroup::touchBegan(const Touch& touch) {
  Widget* widget = widgetAt(touch.position);
  mHeld = widget;
  mDragged.reset();
  if (!widget) return TouchClaim::Pass;
  for (widget::ScrollView* view : scrollViewsAround(*widget)) view->touchedAt(*widget);
  widget->handleTouch(touch);
  return TouchClaim::Take;
}

// A widget that has a touch keeps it even if its touch or the group's is turned off meanwhile.
void TouchGroup::touchContinued(const Touch& touch) {
  // A held widget that has stopped running hears nothing more, not even a cancel.
  if (mHeld && !mHeld->isRunning()) mHeld.reset();
  if (touch.phase == TouchPhase::Moved) startDragIfAny(touch);
  if (mDragged) return mDragged->drag(touch);
  if (!mHeld) return;
  // A release outside the widget, or while it is hidden, arrives as a cancel, so handlers that
  // wait for Ended stay quiet.
  const bool missed =
      touch.phase == TouchPhase::Ended && !(mHeld->isShown() && mHeld->containsWorldPoint(touch.position));
  mHeld->handleTouch(missed ? withPhase(touch, TouchPhase::Cancelled) : touch);
}

void TouchGroup::startDragIfAny(const Touch& touch) {
  if (!mHeld) return;
  for (widget::ScrollView* view : scrollViewsAround(*mHeld)) {
    if (!view->wantsDrag(touch.position - touch.start)) continue;
    mDragged = view;
    // mHeld is emptied before the handler runs; touchContinued then gives this same move to the
    // scroll view.
    return std::exchange(mHeld, nullptr)->handleTouch(withPhase(touch, TouchPhase::Cancelled));
  }
}

}  // namespace velk
