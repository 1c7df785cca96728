/*
 * Gives screen-sized nodes a touch handler that listens without claiming the touch, and draws flat
 * colour layers. Both the first touch and the later phases reach the handler through
 * Layer::touchContinued.
 */
#include "platform/engine/scene/Layer.h"

#include "platform/engine/render/DrawList.h"

namespace velk {

Layer::Layer() {
  setOrigin(Origin::PlacedCorner);
  setAnchor({0.5f, 0.5f}).setContentSize(kDesignSize);
  setTouchPriority(kLayerTouchPriority);
}

TouchClaim Layer::touchBegan(const Touch& touch) {
  // The qualified name skips a subclass's override, which would otherwise receive the beginning of
  // a touch as if it were a later phase.
  Layer::touchContinued(touch);
  return TouchClaim::Share;
}

void Layer::touchContinued(const Touch& touch) {
  // A copy, as the handler may replace itself.
  const TouchHandler handler = mTouchHandler;
  if (handler && isTouchEnabled()) handler(touch);
}

std::shared_ptr<ColorLayer> ColorLayer::create(Color color, Size size) {
  auto layer = std::make_shared<ColorLayer>();
  // setColor keeps the node's present opacity, so the colour's alpha has to be set separately.
  layer->setColor(color).setOpacity(color.a).setContentSize(size);
  return layer;
}

void ColorLayer::draw(DrawList& list, const DrawState& state) const { list.fill(localBounds(), state); }

}  // namespace velk
