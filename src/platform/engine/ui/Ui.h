// The handle with which screens find, make, fill and wire widgets.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/Touch.h"
#include "platform/engine/text/Text.h"

namespace velk {

inline constexpr std::string_view kClickSound = "sound/btn-click.wav";

// A cheap value that does not own its widget. Once the widget is gone the handle is empty: setters do nothing and
// getters give zero. Setters chain:
//
//   Ui ui = Ui::load("ui/uiMail/uiMail.json").addTo(group);
//   ui["btnClose"].pressEffect().onClick([this] { close(); });
//   ui("labelName{}", i).text("Lv.{}", level).color(kWhite);
//
// It can hold any node, so a touch group or a sprite is searched, placed and added to in the same words. Asking a
// widget for what its kind lacks (the percent of a label) is a fault.
class Ui {
 public:
  using Callback = std::function<void()>;

  Ui() = default;
  Ui(std::nullptr_t) {}
  Ui(Node* node) : mNode(node) {}
  template <class T>
  Ui(const Handle<T>& node) : mNode(node) {}
  template <class T>
  Ui(const std::shared_ptr<T>& node) : mNode(node) {}

  // Making. What is made lasts to the end of the frame unless it is added to something or kept with `share`.
  // Panels and scroll views are anchored at their bottom left corner, the rest at their centre; buttons and scroll
  // views start with touch on. Only widgets from layout files start out passing colour and opacity to their children.
  static Ui load(std::string_view layoutPath);
  static Ui makePanel(Size size = {});
  static Ui makeButton(std::string_view picture);
  static Ui makeImage(std::string_view picture);
  static Ui makeLabel(std::string_view text, float fontSize, Color color = kWhite);
  static Ui makeDigits(std::string_view text, std::string_view strip, Size cell, char first = '0');
  static Ui makeDigits(std::int64_t number, std::string_view strip, Size cell);
  static Ui makeBar(std::string_view picture, int percent);
  // Vertical, and without bounce until told otherwise.
  static Ui makeScroll(Size size);
  // A copy with its child widgets, without handlers, actions or attached nodes.
  Ui clone() const;
  // Hides this template and adds a visible, enabled, touchable copy of it to `parent`.
  Ui cloneInto(const Ui& parent, std::string_view name) const;

  // The newest live copy of a layout, by its file's name ("uiWorld_1.json"); empty if there is none.
  static Ui newest(std::string_view fileName);
  static Size pictureSize(std::string_view picture);

  // Finding: depth first, the first of that name. A missing widget is a fault, except to `find`.
  Ui operator[](std::string_view name) const;
  template <class... Args>
  Ui operator()(fmt::format_string<Args...> name, Args&&... args) const {
    return (*this)[fmt::format(name, std::forward<Args>(args)...)];
  }
  Ui find(std::string_view name) const;
  // for (Ui button : ui.all({"btnBag", "btnTeam"})) button.active(false);
  std::vector<Ui> all(std::initializer_list<std::string_view> names) const;
  // The widgets that a pattern such as "imgStar{}" names for 0 to count - 1.
  std::vector<Ui> numbered(fmt::format_string<int> pattern, int count) const;
  // Of those, shows the first `shown` and hides the rest; selects the one at `index` and unselects the rest.
  Ui showFirst(fmt::format_string<int> pattern, int count, int shown) const;
  Ui selectOnly(fmt::format_string<int> pattern, int count, int index) const;

  explicit operator bool() const { return static_cast<bool>(mNode); }
  bool operator==(const Ui& other) const { return mNode == other.mNode; }
  Node* node() const { return mNode.get(); }
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(node());
  }
  std::shared_ptr<Node> share() const { return mNode.lock(); }

  // The tree. What is added to a scroll or list view goes into its inner container, and is looked for there.
  Ui addTo(const Ui& parent) const;
  Ui addTo(const Ui& parent, int z, int tag = kNoTag) const;
  // Gives the child back.
  Ui add(const Ui& child) const { return child.addTo(*this); }
  Ui add(const Ui& child, int z, int tag = kNoTag) const { return child.addTo(*this, z, tag); }
  // Attaches a sprite, an armature or particles, and gives it back with its type.
  template <class T>
  Handle<T> attach(const std::shared_ptr<T>& child, int z = 0, int tag = kNoTag) const {
    add(child, z, tag);
    return child;
  }
  Ui parent() const;
  bool hasParent() const;
  // The child widgets in drawing order.
  std::vector<Ui> children() const;
  // The first child widget or attached node with the tag; empty if there is none.
  Ui child(int tag) const;
  void remove(Cleanup cleanup = Cleanup::Yes) const;
  Ui removeChild(int tag) const;
  // Child widgets and attached nodes are cleared separately.
  Ui clearChildren() const;
  Ui clearNodes() const;

  std::string name() const;
  Ui name(std::string_view name) const;
  int tag() const;
  Ui tag(int tag) const;
  int z() const;
  Ui z(int z) const;

  // Flags. Not visible or not enabled: neither drawn nor touched, with all its children. Touch off: this widget alone
  // ignores touches (on a touch group: all of its widgets). Not bright: dimmed.
  bool visible() const;
  Ui visible(bool on) const;
  bool enabled() const;
  Ui enabled(bool on) const;
  bool touch() const;
  Ui touch(bool on) const;
  bool bright() const;
  Ui bright(bool on) const;
  // Visible, enabled and touch together.
  Ui active(bool on) const;
  // Touch and bright together.
  Ui usable(bool on) const;
  // Whether it and all its ancestors are visible and enabled.
  bool shown() const;

  // Place. A widget's own space, in which its children stand, starts at its anchor.
  Vec2 position() const;
  Ui position(Vec2 position) const;
  Ui position(Number auto x, Number auto y) const { return position(Vec2(x, y)); }
  float x() const { return position().x; }
  Ui x(float x) const { return position(x, y()); }
  float y() const { return position().y; }
  Ui y(float y) const { return position(x(), y); }
  Ui moveBy(Vec2 offset) const { return position(position() + offset); }
  Vec2 anchor() const;
  Ui anchor(float x, float y) const;
  // Unscaled. A widget has the size of its picture or text until it is given one.
  Size size() const;
  Ui size(Size size) const;
  Ui size(Number auto width, Number auto height) const { return size(Size(width, height)); }
  float width() const { return size().width; }
  float height() const { return size().height; }
  Vec2 scale() const;
  Ui scale(float scale) const { return this->scale(scale, scale); }
  Ui scale(float x, float y) const;
  // The middle of the widget in its own space: where a centred child goes.
  Vec2 center() const;
  Vec2 worldPosition() const;
  Rect worldBounds() const;
  bool contains(Vec2 worldPoint) const;

  // Look.
  Color color() const;
  Ui color(Color color) const;
  int opacity() const;
  Ui opacity(int opacity) const;
  Ui cascadeOpacity(bool on = true) const;
  Ui cascadeColor(bool on = true) const;
  Ui shader(Shader shader) const;

  // The picture of an image, a button or a bar, or the background of a panel; "" for none.
  std::string picture() const;
  Ui picture(std::string_view path) const;
  template <class Arg, class... Args>
  Ui picture(fmt::format_string<Arg, Args...> path, Arg&& arg, Args&&... args) const {
    return picture(fmt::format(path, std::forward<Arg>(arg), std::forward<Args>(args)...));
  }
  // Draws the picture as a nine-slice that stretches `middle`, in pixels from the picture's top left corner.
  Ui slice(const Rect& middle) const;
  Ui flipX(bool on = true) const;
  // What a button shows while not bright.
  Ui dimmedPicture(std::string_view path) const;
  // A panel's flat background; the colour's alpha counts.
  Ui fill(Color color) const;

  // The text of a label, of digits or of a text field, or the title of a button or check box.
  std::string text() const;
  Ui text(std::string_view text) const;
  Ui text(std::int64_t number) const;
  template <class Arg, class... Args>
  Ui text(fmt::format_string<Arg, Args...> format, Arg&& arg, Args&&... args) const {
    return text(fmt::format(format, std::forward<Arg>(arg), std::forward<Args>(args)...));
  }
  // The number that the text starts with, or 0.
  int number() const;
  Ui fontSize(float size) const;
  // A label's text has the widget's colour; a title has one of its own.
  Ui textColor(Color color) const;
  Ui outline(Color color = kBlack, float width = 1.5f) const;
  Ui align(Align align, VAlign valign = VAlign::Center) const;
  // A label or digits given a size shrink their text to fit; a line of words that would be too small is cut short
  // with an ellipsis instead. These give it a width: for one line, or for many.
  Ui fitWidth(float width) const;
  // As wide as its present text, but no wider than `width`: beyond it the text shrinks, or is cut.
  Ui atMost(float width) const;
  Ui wrap(float width) const;
  // The picture that digits are cut from.
  Ui strip(std::string_view picture, Size cell, char first = '0') const;

  // Loading bar: 0 to 100.
  int percent() const;
  Ui percent(int percent) const;

  // Check box. Selecting from code reports nothing; a tap flips the box and then reports.
  bool selected() const;
  Ui selected(bool on) const;
  Ui onToggle(std::function<void(bool selected)> handler) const;

  // Text field. A tap takes the focus; the handler hears each time that it is gained or lost.
  // The length is in characters; 0 for no limit.
  Ui maxLength(int length) const;
  bool focused() const;
  Ui focused(bool on) const;
  Ui onFocus(std::function<void(bool focused)> handler) const;

  // Scroll and list views.
  Ui inner() const;
  // Sizes the inner container, to no less than the view, and keeps the view's distance from its top left corner.
  Ui innerSize(Size size) const;
  Ui innerWidth(float width) const { return innerSize({width, inner().height()}); }
  Ui innerHeight(float height) const { return innerSize({inner().width(), height}); }
  Ui bounce(bool on = true) const;
  // 0 is the top (or the left end) and 100 the far end; eased when it takes time.
  Ui scrollToPercent(float percent, float seconds = 0) const;
  Ui scrollToTop(float seconds = 0) const { return scrollToPercent(0, seconds); }
  Ui scrollToBottom(float seconds = 0) const { return scrollToPercent(100, seconds); }
  // The row of a list view that was touched last, or -1.
  int selectedIndex() const;

  // Touch. A widget has one handler, so each of these replaces the last; none of them turns touch on.
  // Began, moved, then ended (released inside) or cancelled (released outside, or a scroll view took over).
  Ui onTouch(std::function<void(const Touch&)> handler) const;
  // Began only; ended only; ended only, after the click sound.
  Ui onPress(Callback handler) const;
  Ui onTap(Callback handler) const;
  Ui onClick(Callback handler) const;
  // The widget grows while it is held.
  Ui pressEffect(bool on = true) const;

  Ui run(const Action& action, int tag = kNoTag) const;
  Ui stopAction(int tag) const;
  Ui stopActions() const;

  // The named animations of the layout that this widget belongs to. Playing one again restarts it and drops its old
  // callback. `onEnd` runs once, on a later frame, even if the animation is missing.
  Ui play(std::string_view animation, Callback onEnd = {}) const;
  Ui loop(std::string_view animation) const;
  // If it is playing: puts its widgets back and drops its callback.
  Ui stop(std::string_view animation) const;
  bool isPlaying(std::string_view animation) const;

 private:
  Handle<Node> mNode;
};

}  // namespace velk
