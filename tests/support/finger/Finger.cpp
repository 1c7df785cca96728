/*
 * Turns names into widgets, and widgets into points where a touch really arrives. A path is looked
 * up step by step in the running scene, the flags from the widget up to the root are checked, and
 * a grid of points is tried against the current listeners until the widget itself takes one. The
 * public gestures get their point from `reach`, which scrolls if that might help and otherwise
 * records a test failure.
 */
#include "support/finger/Finger.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/scene/MapView.h"
#include "platform/engine/scene/MenuItem.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

using Listeners = std::vector<Handle<TouchNode>>;

// Shorter than this, a drag might be taken for a tap.
constexpr float kShortestDrag = 40;
constexpr int kMostDrags = 4;

// In drawing order.
void collect(Node& node, std::vector<Ui>& nodes) {
  nodes.emplace_back(&node);
  for (const auto& child : node.children()) collect(*child, nodes);
}

// An empty handle gives an empty list, so a path whose outer step is missing finds nothing further
// in.
std::vector<Ui> subtree(const Ui& root) {
  std::vector<Ui> nodes;
  if (root) collect(*root.node(), nodes);
  return nodes;
}

Ui findStep(const Ui& root, std::string_view step) {
  // "btnBuy#2" has its mark at 6, which gives the name "btnBuy" and index 2, the third shown one.
  // With two shown the result is empty.
  const std::size_t mark = step.find('#');
  const std::string_view name = step.substr(0, mark);
  std::vector<Ui> named = subtree(root);
  std::erase_if(named, [&](const Ui& node) { return node.name() != name; });
  // Kept before the hidden ones are dropped, so that a plain name still finds a hidden widget and
  // the report can say that it is hidden, not that it is missing.
  const Ui any = named.empty() ? Ui() : named.back();
  std::erase_if(named, [](const Ui& node) { return !node.shown(); });
  if (mark == step.npos) return named.empty() ? any : named.back();
  const std::size_t index = std::stoul(std::string(step.substr(mark + 1)));
  return index < named.size() ? named[index] : Ui();
}

std::string describe(const Ui& node) {
  std::string path;
  // Walks outwards and puts each name in front, skipping unnamed nodes, so the result reads from
  // the outside in, like a target's path.
  for (Ui step = node; step; step = step.parent()) {
    if (!step.name().empty()) path = step.name() + (path.empty() ? "" : "/" + path);
  }
  if (!node.name().empty()) return '"' + path + '"';
  const char* kind = node.as<MenuItem>() ? "menu item" : (node.as<Widget>() ? "widget" : "node");
  return fmt::format("an unnamed {} (tag {}, {} x {}) in \"{}\"", kind, node.tag(), node.width(), node.height(), path);
}

// What would take a touch at the point; empty if it would go on to the layers.
Ui takerAt(Vec2 point, const Listeners& listeners) {
  // The first listener that accepts the point wins, so the order of the list decides between
  // overlapping ones. A group without a widget there lets the later listeners try.
  for (const Ui listener : listeners) {
    const auto* group = listener.as<TouchGroup>();
    if (Widget* widget = group ? group->widgetAt(point) : nullptr) return widget;
    if (listener.as<MenuItem>() && listener.shown() && listener.contains(point)) return listener;
  }
  return {};
}

// The part of a node that is on the screen and not clipped away.
Rect visibleBounds(const Ui& node) {
  // Starts from the part on the design-size screen and cuts it by each clipping ancestor. A row
  // scrolled out of its list ends up with an empty box although it counts as shown.
  Rect box = node.worldBounds().intersection({{}, kDesignSize});
  for (Ui outer = node.parent(); outer; outer = outer.parent()) {
    if (outer.node()->isClipping()) box = box.intersection(outer.worldBounds());
  }
  return box;
}

// The first point of a grid over the node, from its middle outwards, whose taker is wanted.
std::optional<Vec2> pointOn(const Ui& node, const Listeners& listeners, const std::function<bool(const Ui&)>& wanted) {
  constexpr float kShares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.04f, 0.96f};
  const Rect box = visibleBounds(node);
  if (box.empty()) return std::nullopt;
  // Up to 49 points, row by row. In a box of 100 x 40 at the origin the first is (50, 20) and the
  // next (35, 20), so a widget that is half covered can still be touched at its free part.
  for (const float up : kShares) {
    for (const float across : kShares) {
      const Vec2 point = box.origin() + Vec2(box.width * across, box.height * up);
      if (wanted(takerAt(point, listeners))) return point;
    }
  }
  return std::nullopt;
}

// The default argument is evaluated at each call, so it sees the listeners of that moment. Callers
// that test many nodes pass one list instead.
std::optional<Vec2> pointReaching(const Ui& node, const Listeners& listeners = Input::listeners()) {
  return pointOn(node, listeners, [&](const Ui& taker) { return taker == node; });
}

bool liesIn(const Ui& node, const Ui& outer) { return node && (node == outer || liesIn(node.parent(), outer)); }

// What no scrolling would help with.
std::string flagObstacle(const Ui& widget) {
  if (!widget) return "there is no such widget";
  if (!widget.node()->isRunning()) return "it is not in the running scene";
  Ui group;
  // Goes on past the group up to the root, because a hidden or disabled ancestor blocks the touch
  // as well. The group is the nearest node that is not a `Widget`, possibly the node itself.
  for (Ui node = widget; node; node = node.parent()) {
    const std::string who = node == widget ? "it" : describe(node);
    if (!node.visible()) return who + " is hidden";
    if (node.as<Widget>() && !node.enabled()) return who + " is disabled";
    if (!group && !node.as<Widget>()) group = node;
  }
  if (!widget.touch()) return "its touch is off";
  if (!group.as<TouchGroup>() && !group.as<MenuItem>()) return "it is in no touch group";
  return group.touch() ? "" : "the touch of its group is off";
}

}  // namespace

Ui Target::find() const {
  if (mWidget) return *mWidget;
  Ui found = Director::get().scene();
  // "paneRow3/btnBuy" is cut at 0 to 8 and at 9 to 15. The next start, 16, is past the size of 15
  // and ends the loop. Each step searches below what the previous one found.
  for (std::size_t start = 0; start <= mPath.size();) {
    const std::size_t end = std::min(mPath.find('/', start), mPath.size());
    found = findStep(found, std::string_view(mPath).substr(start, end - start));
    start = end + 1;
  }
  return found;
}

Ui Finger::widget(const Target& target) {
  const Ui found = target.find();
  if (!found) ADD_FAILURE() << "There is no widget \"" << target.path() << '"';
  return found;
}

std::string Finger::text(const Target& target) {
  const Ui found = widget(target);
  if (found && !found.shown()) ADD_FAILURE() << "Cannot read \"" << target.path() << "\": " << flagObstacle(found);
  return found.text();
}

std::vector<std::string> Finger::textsIn(const Target& target) {
  std::vector<std::string> texts;
  for (const Ui& node : subtree(widget(target))) {
    const bool hasText = node.as<widget::Digits>() || (node.as<Widget>() && node.as<Widget>()->caption());
    if (hasText && node.shown() && !node.text().empty()) texts.push_back(node.text());
  }
  return texts;
}

std::string Finger::obstacle(const Target& target) {
  const Ui widget = target.find();
  // Flags go first, as they explain more than a failed hit test. After them the widget is either
  // clipped away entirely or covered, and then whatever takes the middle of its visible part is
  // named.
  if (std::string reason = flagObstacle(widget); !reason.empty()) return reason;
  if (pointReaching(widget)) return "";
  const Rect box = visibleBounds(widget);
  if (box.empty()) {
    const Rect whole = widget.worldBounds();
    return fmt::format("it is out of view ({} x {} at {}, {})", whole.width, whole.height, whole.x, whole.y);
  }
  return describe(takerAt(box.center(), Input::listeners())) + " takes the touch";
}

std::vector<Finger::Spot> Finger::touchable() {
  // One list serves all nodes, since no frame passes during the scan.
  const Listeners listeners = Input::listeners();
  std::vector<Spot> spots;
  for (const Ui& node : subtree(Director::get().scene())) {
    if (!node.touch() || !flagObstacle(node).empty()) continue;
    if (const auto point = pointReaching(node, listeners)) spots.push_back({node, *point});
  }
  return spots;
}

Ui Finger::widgetAt(Vec2 point) { return takerAt(point, Input::listeners()); }

std::optional<Vec2> Finger::reach(const Target& target) {
  const Ui widget = target.find();
  // Scrolling is tried just when the flags are fine and no point works. From here on the target is
  // the handle, not the name, so that scrolling cannot make the name mean another widget.
  if (flagObstacle(widget).empty() && !pointReaching(widget)) scrollTo(widget);
  const std::string reason = obstacle(widget);
  if (reason.empty()) return pointReaching(widget);
  ADD_FAILURE() << "Cannot touch \"" << target.path() << "\": " << reason;
  return std::nullopt;
}

Finger& Finger::tap(const Target& target) {
  if (const auto point = reach(target)) mStage.tap(*point);
  return *this;
}

Finger& Finger::drag(const Target& target, Vec2 offset) {
  if (const auto point = reach(target)) mStage.drag(*point, *point + offset);
  return *this;
}

Finger& Finger::dragOnto(const Target& target, const Target& destination) {
  // The destination is looked up after `reach`, which may have scrolled it elsewhere. It need not
  // be touchable itself.
  if (const auto point = reach(target)) mStage.drag(*point, widget(destination).worldBounds().center());
  return *this;
}

Finger& Finger::type(const Target& target, std::string_view text) {
  tap(target);
  // The length is read once, before the first key, because the text shrinks with the presses. It
  // counts bytes, not characters.
  for (std::size_t left = target.find().text().size(); left > 0; --left) mStage.press(Key::Backspace);
  mStage.type(text);
  return *this;
}

Finger& Finger::scrollTo(const Target& target) {
  const Ui wanted = widget(target);
  std::vector<Ui> views;
  for (Ui outer = wanted.parent(); outer; outer = outer.parent()) {
    // Inserting at the front puts the outermost view first. Dragging an outer view moves the inner
    // ones along, so the inner correction has to come last.
    if (outer.touch() && (outer.as<widget::ScrollView>() || outer.as<MapView>())) views.insert(views.begin(), outer);
  }
  for (const Ui& view : views) dragToMiddle(view, wanted);
  return *this;
}

void Finger::dragToMiddle(const Ui& view, const Ui& wanted) {
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const Vec2 before = wanted.worldBounds().center();
    // The content follows the finger: with the widget's middle at y 50 and the view's at 250, the
    // drag goes up by 200. It is measured anew on each round, as one drag may fall short.
    const Vec2 offset = visibleBounds(view).center() - before;
    const auto* scroll = view.as<widget::ScrollView>();
    if (!view || offset.length() < kShortestDrag || (scroll && !scroll->wantsDrag(offset))) return;

    // From a bare place if there is one, so that no row hears of it.
    const Listeners listeners = Input::listeners();
    // On a scroll view a bare place is where the view itself takes the touch, on a map where
    // nothing does and the touch goes on to the layers. Failing that, anything inside the view
    // will do.
    auto start = pointOn(view, listeners, [&](const Ui& taker) { return taker == (scroll ? view : Ui()); });
    if (!start) start = pointOn(view, listeners, [&](const Ui& taker) { return liesIn(taker, view); });
    if (!start) return;
    mStage.drag(*start, *start + offset);
    // `scroll` is a raw pointer, so the handle is tested before it is followed, in case the drag
    // made the view go away.
    mStage.waitUntil([&] { return !scroll || !view || !scroll->isMoving(); });
    // Hardly moved, so the view is at its end and more drags would not help.
    if ((wanted.worldBounds().center() - before).length() < 1) return;
  }
}

}  // namespace velk
