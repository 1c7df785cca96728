// The node that hands touches to the widgets under it.
#pragma once

#include "platform/engine/input/Touch.h"

namespace velk {

class Widget;
namespace widget {
class ScrollView;
}

// Starts with touch on. Fill and search it through `Ui`: `Ui::load(path).addTo(group)`, `Ui(group)["barExp"]`.
class TouchGroup : public TouchNode {
 public:
  // Groups of a lower priority number are offered a touch first.
  static std::shared_ptr<TouchGroup> create(int priority = 0);

  // The topmost touchable widget at a screen point, whether or not the group's own touch is on.
  Widget* widgetAt(Vec2 point) const;

 protected:
  TouchClaim touchBegan(const Touch& touch) override;
  void touchContinued(const Touch& touch) override;

 private:
  void startDragIfAny(const Touch& touch);

  Handle<Widget> mHeld;
  Handle<widget::ScrollView> mDragged;
};

}  // namespace velk
