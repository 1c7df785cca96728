// Touches widgets by name as a player would: through real hit-testing, so that what cannot be reached fails the test.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Ui.h"
#include "support/stage/Stage.h"

namespace velk {

// A widget of the running scene: a handle, a name, or names from the outside in ("paneRow3/btnBuy"). "btnBuy#2" is the
// third shown widget of that name in drawing order; otherwise a name means the topmost shown one.
class Target {
 public:
  Target(const char* path) : mPath(path) {}
  Target(std::string_view path) : mPath(path) {}
  Target(std::string path) : mPath(std::move(path)) {}
  Target(const Ui& widget) : mPath(widget.name()), mWidget(widget) {}

  // Empty if there is none.
  Ui find() const;
  const std::string& path() const { return mPath; }

 private:
  std::string mPath;
  std::optional<Ui> mWidget;
};

class Finger {
 public:
  struct Spot {
    Ui widget;
    Vec2 point;
  };

  explicit Finger(Stage& stage) : mStage(stage) {}

  // Looking takes no time. `widget` and `text` fail the test for a missing widget, `text` also for a hidden one.
  static Ui widget(const Target& target);
  static std::string text(const Target& target);
  static bool isShown(const Target& target) { return target.find().shown(); }
  static bool canTouch(const Target& target) { return obstacle(target).empty(); }
  // Why a touch cannot reach the widget right now; empty if it can.
  static std::string obstacle(const Target& target);
  // Every widget and menu item that a touch can reach right now, each with a point that does.
  static std::vector<Spot> touchable();
  // What would take a touch at the point; empty if it would go on to the layers.
  static Ui widgetAt(Vec2 point);
  // The texts of the shown widgets in and under the target, in drawing order.
  static std::vector<std::string> textsIn(const Target& target);

  // Each of these first drags the scroll and map views around the widget if it needs to, and fails the test with the
  // obstacle if the widget still cannot be reached.
  Finger& tap(const Target& target);
  Finger& drag(const Target& target, Vec2 offset);
  Finger& dragOnto(const Target& target, const Target& destination);
  // Taps a text field, empties it and types.
  Finger& type(const Target& target, std::string_view text);
  // The point to touch, for a gesture of the test's own.
  std::optional<Vec2> reach(const Target& target);

  // Drags the views around any widget, touchable or not, to bring it as near their middle as it goes.
  Finger& scrollTo(const Target& target);

 private:
  void dragToMiddle(const Ui& view, const Ui& wanted);

  Stage& mStage;
};

}  // namespace velk
