/*
 * Offers a new touch to the listening nodes in order and remembers those that claim it; its moves
 * and its end then go to these claimants alone. Handlers may remove nodes or cancel the touch, so
 * handles are tested again before a node is called. Typed text goes to the receiver with the
 * focus, while Back and Menu go to the layers of the scene.
 */
#include "platform/engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"

namespace velk {
namespace {

// Visits a subtree from front to back: children at z 0 and above, last first, then the node, then
// the children below it. Children at z -1, 0 and 2 give 2, 0, the node, -1. This relies on
// children() being sorted by z.
void collect(Node& node, std::vector<Handle<TouchNode>>& found) {
  const auto& children = node.children();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collect(**child, found);
  if (auto* touchNode = dynamic_cast<TouchNode*>(&node)) found.emplace_back(touchNode);
  for (; child != children.rend(); ++child) collect(**child, found);
}

std::vector<Handle<TouchNode>> touchNodesTopmostFirst() {
  std::vector<Handle<TouchNode>> found;
  if (Node* scene = Director::get().scene()) collect(*scene, found);
  return found;
}

bool liesUnder(const Node& node, const Node& ancestor) {
  return node.parent() && (node.parent() == &ancestor || liesUnder(*node.parent(), ancestor));
}

}  // namespace

TextReceiver::~TextReceiver() {
  Input& input = Director::get().input();
  // focusLost() is not called, as the derived part that overrides it is already gone.
  if (input.mFocus == this) input.mFocus = nullptr;
}

std::vector<Handle<TouchNode>> Input::listeners() {
  auto nodes = touchNodesTopmostFirst();
  std::erase_if(nodes, [](const auto& node) { return !node->isTouchEnabled(); });
  std::ranges::stable_sort(nodes, {}, [](const auto& node) { return node->touchPriority(); });
  return nodes;
}

void Input::touchDown(Vec2 point) {
  // Ends a touch still under way, so that its claimants do not mix with the new ones.
  touchCancel();
  mTouch = {TouchPhase::Began, point, point, point};

  // A node whose touch is turned on by this very touch does not hear it.
  for (const auto& node : listeners()) {
    if (!node || !node->isRunning() || !node->isTouchEnabled()) continue;
    const TouchClaim claim = node->touchBegan(mTouch);
    if (claim != TouchClaim::Pass) mClaimants.push_back(node);
    if (claim == TouchClaim::Take) break;
  }
}

void Input::touchMove(Vec2 point) { continueTouch(TouchPhase::Moved, point); }

void Input::touchUp(Vec2 point) { continueTouch(TouchPhase::Ended, point); }

void Input::touchCancel() { continueTouch(TouchPhase::Cancelled, mTouch.position); }

void Input::cancelTouchUnder(const Node& ancestor) {
  Touch cancelled = mTouch;
  cancelled.phase = TouchPhase::Cancelled;
  // A slot is emptied, not erased, so that a continueTouch() loop that led here keeps its indices.
  for (std::size_t i = 0; i < mClaimants.size(); ++i) {
    if (mClaimants[i] && liesUnder(*mClaimants[i], ancestor))
      std::exchange(mClaimants[i], {})->touchContinued(cancelled);
  }
}

void Input::continueTouch(TouchPhase phase, Vec2 point) {
  const Touch touch = mTouch = {phase, point, mTouch.position, mTouch.start};
  for (std::size_t i = 0; i < mClaimants.size(); ++i) {
    // At the end or a cancellation the claim is given up before the call, so a handler that
    // cancels again does not reach the same node twice.
    const auto node = phase == TouchPhase::Moved ? mClaimants[i] : std::exchange(mClaimants[i], {});
    if (node && node->isRunning()) node->touchContinued(touch);
  }
  if (phase != TouchPhase::Moved) mClaimants.clear();
}

void Input::press(Key key) {
  switch (key) {
    case Key::Backspace:
      if (mFocus) mFocus->deleteBackward();
      return;
    case Key::Enter: return setFocus(nullptr);
    case Key::Back:
    case Key::Menu:
      // Every running layer with its keypad on hears the key, not just the topmost.
      for (const auto& node : touchNodesTopmostFirst()) {
        auto* layer = dynamic_cast<Layer*>(node.get());
        if (!layer || !layer->isRunning() || !layer->isKeypadEnabled()) continue;
        key == Key::Back ? layer->onBackKey() : layer->onMenuKey();
      }
  }
}

void Input::type(std::string_view utf8) {
  compose("");
  if (mFocus) mFocus->insertText(utf8);
}

void Input::compose(std::string_view utf8) {
  if (mFocus) mFocus->setComposition(utf8);
}

void Input::setFocus(TextReceiver* receiver, const Rect& screenArea) {
  mFocusArea = screenArea;
  // The new focus is in place before the old receiver hears of its loss, so a setFocus() made from
  // focusLost() is not overwritten.
  TextReceiver* old = std::exchange(mFocus, receiver);
  if (old && old != receiver) old->focusLost();
}

}  // namespace velk
