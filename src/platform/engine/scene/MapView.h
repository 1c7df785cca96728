// A window onto a map larger than itself, panned by the finger or by the game.
#pragma once

#include "platform/engine/input/Touch.h"

namespace velk {

// After the screen's touch groups and before those that lie on the map.
inline constexpr int kMapViewTouchPriority = 1;

// Placed by its bottom left corner, with touch on. It shares the touches that it pans with; when a drag starts, the
// press of any widget on the map is cancelled. The finger cannot pull the map past its edges.
class MapView : public TouchNode {
 public:
  // The map becomes a child, anchored at its bottom left corner.
  static std::shared_ptr<MapView> create(Size viewSize, std::shared_ptr<Node> map);

  Node* map() const { return mMap.get(); }

  // Where the map's corner lies in the view: 0 or less while the map fills it. It is taken as given, unclamped.
  Vec2 contentOffset() const;
  void setContentOffset(Vec2 offset);
  void scrollTo(Vec2 offset, float seconds);

 protected:
  TouchClaim touchBegan(const Touch& touch) override;
  void touchContinued(const Touch& touch) override;
  void update(float seconds) override;

 private:
  void stopScrolling();
  void panBy(Vec2 distance);

  Handle<Node> mMap;
  // The finger's speed in points a frame while it drags, then that of the glide after it.
  Vec2 mSpeed;
  Vec2 mDraggedThisFrame;
  bool mDragging = false;
};

}  // namespace velk
