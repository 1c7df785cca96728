// What all widgets share: a name, four flags, a touch handler, a picture and their parts in layout animations.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/Touch.h"
#include "platform/engine/ui/Motion.h"
#include "platform/engine/ui/Skin.h"

namespace velk {

class Caption;

// Its own space starts at its anchor. Screens use it through `Ui`.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(const Touch&)>;

  Widget();

  const std::string& name() const { return mName; }
  void setName(std::string_view name) { mName = name; }

  bool isEnabled() const { return mEnabled; }
  void setEnabled(bool on) { mEnabled = on; }
  bool isTouchEnabled() const { return mTouchEnabled; }
  void setTouchEnabled(bool on) { mTouchEnabled = on; }
  bool isBright() const { return mBright; }
  void setBright(bool on) { mBright = on; }
  void setPressEffect(bool on) { mPressEffect = on; }

  // Along an axis given as 0 the widget is as large as its picture or text.
  void setSize(Size size);
  // Changes the picture or the text, and with them the size.
  void editSkin(const std::function<void(Skin&)>& edit);
  bool editCaption(const std::function<void(Caption&)>& edit);
  const Skin& skin() const { return mSkin; }
  // Null for a kind without text.
  virtual Caption* caption() { return nullptr; }

  // Where children that are added to this widget go.
  virtual Widget& content() { return *this; }
  virtual void contentChanged() {}

  void setTouchHandler(TouchHandler handler) { mTouchHandler = std::move(handler); }
  void handleTouch(const Touch& touch);

  const Motions& motions() const { return mMotions; }
  void setMotions(Motions motions) { mMotions = std::move(motions); }

  std::shared_ptr<Widget> clone() const;

 protected:
  // A new widget of the same kind with the same settings of that kind.
  virtual std::shared_ptr<Widget> cloneKind() const = 0;
  virtual const Widget& cloneSource() const { return *this; }
  virtual Size naturalSize() { return mSkin.size(); }
  // The touch ended inside; called before the handler.
  virtual void tapped() {}

  Size givenSize() const { return mGivenSize; }
  void refreshSize();
  bool isHeld() const { return mHeld; }
  DrawState dimmedUnlessBright(DrawState state) const;

  bool isDrawn() const override { return isVisible() && mEnabled; }
  void draw(DrawList& list, const DrawState& state) const override;
  void onExit() override { setHeld(false); }

 private:
  void setHeld(bool held);
  void copySettingsTo(Widget& copy) const;

  std::string mName;
  Skin mSkin;
  Size mGivenSize;
  Motions mMotions;
  TouchHandler mTouchHandler;
  bool mEnabled = true;
  bool mTouchEnabled = false;
  bool mBright = true;
  bool mPressEffect = false;
  bool mHeld = false;
};

// The children of a node that are widgets, in drawing order.
std::vector<Widget*> childWidgets(const Node& node);
// Depth first, the node itself included; null if there is none.
Widget* findWidget(Node& node, std::string_view name);

}  // namespace velk
