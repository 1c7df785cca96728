// Views that show part of a larger inner container, which the finger drags and flings.
#pragma once

#include <optional>

#include "platform/engine/ui/Kinds.h"

namespace velk::widget {

class ScrollView : public Panel {
 public:
  ScrollView();

  Widget& content() override { return *mInner; }
  // No less than the view; the view keeps its distance from the container's top left corner.
  void setInnerSize(Size size);
  // 0 is the top or the left end.
  void scrollToPercent(float percent, float seconds);

  // Whether a finger that has moved by `travel` on the screen is dragging this view.
  bool wantsDrag(Vec2 travel) const;
  void drag(const Touch& touch);
  // A touch began on the view or on a widget inside it.
  virtual void touchedAt(Widget& widget);
  bool isMoving() const { return mDragging || mGlide || mVelocity != Vec2() || mSettling; }

  bool horizontal = false;
  bool bounces = false;

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  void copyScrollingTo(ScrollView& copy) const;
  const Widget& cloneSource() const override { return *mInner; }
  void onExit() override;
  void onResize() override;
  void update(float seconds) override;

 private:
  struct Glide {
    Vec2 from;
    Vec2 to;
    float seconds = 0;
    float elapsed = 0;
  };

  // The places that the inner container may rest at.
  Rect restingRange() const;
  Vec2 nearestRest(Vec2 position) const;
  Vec2 alongAxis(Vec2 offset) const { return horizontal ? Vec2(offset.x, 0) : Vec2(0, offset.y); }
  void halt();
  void glide(float seconds);
  void coast(float seconds);

  std::shared_ptr<Panel> mInner;
  std::optional<Glide> mGlide;
  Vec2 mVelocity;
  Vec2 mDraggedThisFrame;
  bool mDragging = false;
  bool mSettling = false;
};

// Stacks its rows from the top.
class ListView : public ScrollView {
 public:
  void contentChanged() override;
  void touchedAt(Widget& widget) override;
  int selectedIndex() const { return mSelected; }

 protected:
  std::shared_ptr<Widget> cloneKind() const override;

 private:
  int mSelected = -1;
};

}  // namespace velk::widget
