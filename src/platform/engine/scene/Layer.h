// Layers: screen-sized nodes that hear the touches that no widget takes, and the back and menu keys.
#pragma once

#include <functional>

#include "platform/engine/input/Touch.h"

namespace velk {

// After every touch group, whatever its priority.
inline constexpr int kLayerTouchPriority = 1'000'000;

// Placed by its bottom left corner and scaled about its centre.
class Layer : public TouchNode {
 public:
  using TouchHandler = std::function<void(const Touch&)>;

  static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }
  Layer();

  // The handler hears every phase while touch is on; setting it does not turn touch on.
  void onTouch(TouchHandler handler) { mTouchHandler = std::move(handler); }

  bool isKeypadEnabled() const { return mKeypadEnabled; }
  void setKeypadEnabled(bool on) { mKeypadEnabled = on; }
  virtual void onBackKey() {}
  virtual void onMenuKey() {}

 protected:
  TouchClaim touchBegan(const Touch& touch) override;
  void touchContinued(const Touch& touch) override;

 private:
  TouchHandler mTouchHandler;
  bool mKeypadEnabled = false;
};

// A flat rectangle; the colour's alpha is its opacity.
class ColorLayer : public Layer {
 public:
  static std::shared_ptr<ColorLayer> create(Color color, Size size = kDesignSize);

 protected:
  void draw(DrawList& list, const DrawState& state) const override;
};

}  // namespace velk
