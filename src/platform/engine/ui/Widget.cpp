/*
 * Gives widgets their size, touch reaction, dimming, cloning and lookup by name. Edits to the
 * skin, the caption or the given size end in refreshSize, so the content size follows what the
 * widget shows. Touches set the held state, and with the press effect that state sets the draw
 * scale. A clone comes from the kind's own cloneKind, then gets the common settings, then clones
 * of the child widgets.
 */
#include "platform/engine/ui/Widget.h"

#include "platform/engine/render/DrawList.h"

namespace velk {
namespace {

constexpr float kPressedScale = 1.08f;
constexpr Color kDimmed{160, 160, 160};

}  // namespace

Widget::Widget() {
  setOrigin(Origin::Anchor);
  setAnchor({0.5f, 0.5f});
}

void Widget::setSize(Size size) {
  mGivenSize = size;
  refreshSize();
}

void Widget::editSkin(const std::function<void(Skin&)>& edit) {
  edit(mSkin);
  refreshSize();
}

bool Widget::editCaption(const std::function<void(Caption&)>& edit) {
  if (!caption()) return false;
  edit(*caption());
  refreshSize();
  return true;
}

void Widget::refreshSize() {
  // Each axis is settled by itself: a given size of 0 by 40 with a natural size of 120 by 30 makes
  // 120 by 40.
  const Size natural = naturalSize();
  setContentSize({mGivenSize.width > 0 ? mGivenSize.width : natural.width,
                  mGivenSize.height > 0 ? mGivenSize.height : natural.height});
}

void Widget::handleTouch(const Touch& touch) {
  const bool down = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
  // A finger that slides off lets go, and one that slides back in holds again. Other phases
  // release.
  setHeld(down && containsWorldPoint(touch.position));
  if (touch.phase == TouchPhase::Ended) tapped();
  // A copy, as the handler may replace itself.
  if (const TouchHandler handler = mTouchHandler) handler(touch);
}

void Widget::setHeld(bool held) {
  mHeld = held;
  setDrawScale(held && mPressEffect ? kPressedScale : 1);
}

DrawState Widget::dimmedUnlessBright(DrawState state) const {
  if (!mBright) state.color = state.color * kDimmed;
  return state;
}

void Widget::draw(DrawList& list, const DrawState& state) const {
  mSkin.draw(list, localBounds(), dimmedUnlessBright(state));
}

std::shared_ptr<Widget> Widget::clone() const {
  const std::shared_ptr<Widget> copy = cloneKind();
  copySettingsTo(*copy);
  // Children that are not widgets are left out.
  for (const Widget* child : childWidgets(cloneSource())) copy->content().add(child->clone());
  return copy;
}

// The touch handler and the held state are not copied. The skin must be in place before setSize,
// which measures it along axes given as 0.
void Widget::copySettingsTo(Widget& copy) const {
  copy.mName = mName;
  copy.mSkin = mSkin;
  copy.mMotions = mMotions;
  copy.mEnabled = mEnabled;
  copy.mTouchEnabled = mTouchEnabled;
  copy.mBright = mBright;
  copy.mPressEffect = mPressEffect;
  copy.setSize(mGivenSize);
  copy.setTag(tag()).setZOrder(zOrder());
  copy.setPosition(position()).setAnchor(anchor()).setScale(scaleX(), scaleY()).setRotation(rotation());
  copy.setVisible(isVisible()).setColor(color()).setOpacity(opacity()).setClipping(isClipping());
  copy.setCascadeColor(cascadesColor()).setCascadeOpacity(cascadesOpacity()).setShader(shader()).setBlend(blend());
}

std::vector<Widget*> childWidgets(const Node& node) {
  std::vector<Widget*> widgets;
  for (const auto& child : node.children()) {
    if (auto* widget = dynamic_cast<Widget*>(child.get())) widgets.push_back(widget);
  }
  return widgets;
}

// The search goes down through widgets alone, so a widget below a plain node is not found.
Widget* findWidget(Node& node, std::string_view name) {
  auto* self = dynamic_cast<Widget*>(&node);
  if (self && self->name() == name) return self;
  for (Widget* child : childWidgets(node)) {
    if (Widget* found = findWidget(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace velk
