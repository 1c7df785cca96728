/*
 * Turns short chained calls into work on the node behind a handle: a call checks the handle, casts
 * the node to the kind it needs, forwards the value and returns a handle for the next call. Calls
 * that need a certain kind mostly go through `having`, which logs a fault for a wrong kind and
 * stays silent for an empty handle. New widgets are lent to the Director for the frame, since the
 * handle does not own them. Adding, finding by tag and clearing all go through `contentOf`, so
 * they agree on where a widget's children live.
 */
#include "platform/engine/ui/Ui.h"

#include <algorithm>
#include <charconv>

#include "platform/base/Log.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/ui/LayoutFile.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/TextField.h"

namespace velk {
namespace {

using widget::Button;
using widget::CheckBox;
using widget::Digits;
using widget::LayoutRoot;
using widget::LoadingBar;
using widget::ScrollView;
using widget::TextField;

// The returned handle does not own the widget. Without releaseLater the last owner of a new widget
// would be gone when the caller's shared pointer dies, and the chain would go on with an empty
// handle.
Ui keptThisFrame(const std::shared_ptr<Widget>& widget) {
  Director::get().releaseLater(widget);
  return widget;
}

template <class Kind>
Ui make() {
  return keptThisFrame(std::make_shared<Kind>());
}

void reportWrongKind(const Ui& ui, std::string_view lacks) { Log::fault("Widget \"{}\" has no {}", ui.name(), lacks); }

// The widget as the kind that has `feature`; null for an empty handle, and with a fault for another kind.
template <class Kind>
Kind* having(const Ui& ui, std::string_view feature) {
  Kind* widget = ui.as<Kind>();
  // The test of `ui` keeps a failed lookup to one fault: after a missing name, the setters chained
  // to it add no more.
  if (ui && !widget) reportWrongKind(ui, feature);
  return widget;
}

Ui editSkin(const Ui& ui, const std::function<void(Skin&)>& edit) {
  if (auto* widget = having<Widget>(ui, "picture")) widget->editSkin(edit);
  return ui;
}

Ui editCaption(const Ui& ui, const std::function<void(Caption&)>& edit) {
  auto* widget = having<Widget>(ui, "text");
  // Two cases are told apart here: a node that is no widget was already reported by `having`,
  // while a widget without a caption is known only by the false that editCaption returns.
  if (widget && !widget->editCaption(edit)) reportWrongKind(ui, "text");
  return ui;
}

// Gives the node that really holds the children: the content of a widget, or the node itself for a
// group or sprite. It is null for an empty handle, so callers check that first.
Node* contentOf(const Ui& ui) {
  auto* widget = ui.as<Widget>();
  return widget ? &widget->content() : ui.node();
}

void reportContentChanged(const Ui& ui) {
  if (auto* widget = ui.as<Widget>()) widget->contentChanged();
}

void removeChildren(const Ui& ui, bool widgets) {
  if (!ui) return;
  // Walks a copy of the child list, because removeFromParent changes the real one. The comparison
  // keeps the two groups apart: with `widgets` true only widgets go, with false only the attached
  // nodes.
  for (const auto& child : std::vector(contentOf(ui)->children())) {
    if ((dynamic_cast<Widget*>(child.get()) != nullptr) == widgets) child->removeFromParent();
  }
  reportContentChanged(ui);
}

// The search starts at the node itself, so a layout root finds itself. The cast is sound because
// the loop stops only at a LayoutRoot or at null.
LayoutRoot* enclosingLayout(Node* node) {
  while (node && !dynamic_cast<LayoutRoot*>(node)) node = node->parent();
  return static_cast<LayoutRoot*>(node);
}

LayoutRoot* animator(const Ui& ui) {
  LayoutRoot* layout = enclosingLayout(ui.node());
  if (ui && !layout) reportWrongKind(ui, "layout to animate");
  return layout;
}

// Wraps the handler in a filter and puts it in the widget's single touch handler slot. A touch
// group turns a release outside the widget into Cancelled, so a filter for Ended sees only
// releases inside.
Ui onPhase(const Ui& ui, TouchPhase phase, Ui::Callback handler) {
  return ui.onTouch([phase, handler = std::move(handler)](const Touch& touch) {
    if (touch.phase == phase && handler) handler();
  });
}

}  // namespace

Ui Ui::load(std::string_view layoutPath) { return keptThisFrame(LayoutFile::load(layoutPath)); }
Ui Ui::makePanel(Size size) { return make<widget::Panel>().size(size); }
Ui Ui::makeButton(std::string_view picture) { return make<Button>().picture(picture); }
Ui Ui::makeImage(std::string_view picture) { return make<widget::Image>().picture(picture); }
Ui Ui::makeBar(std::string_view picture, int percent) { return make<LoadingBar>().picture(picture).percent(percent); }
Ui Ui::makeScroll(Size size) { return make<ScrollView>().size(size); }

Ui Ui::makeLabel(std::string_view text, float fontSize, Color color) {
  return make<widget::Label>().fontSize(fontSize).color(color).text(text);
}

Ui Ui::makeDigits(std::string_view text, std::string_view strip, Size cell, char first) {
  return make<Digits>().strip(strip, cell, first).text(text);
}

Ui Ui::makeDigits(std::int64_t number, std::string_view strip, Size cell) {
  return makeDigits(std::to_string(number), strip, cell);
}

Ui Ui::clone() const {
  const auto* widget = having<Widget>(*this, "way to be cloned");
  return widget ? keptThisFrame(widget->clone()) : Ui();
}

Ui Ui::cloneInto(const Ui& parent, std::string_view name) const {
  // The template loses visibility and touch before it is copied, and stays that way; `active` then
  // turns the copy on, whatever flags it took over. The template can be cloned again for the next
  // row. The result is the copy, not the template.
  return visible(false).touch(false).clone().name(name).active(true).addTo(parent);
}

Ui Ui::newest(std::string_view fileName) { return LayoutRoot::newest(fileName); }
Size Ui::pictureSize(std::string_view picture) { return Texture::load(picture)->size(); }

Ui Ui::find(std::string_view name) const { return mNode ? findWidget(*mNode, name) : nullptr; }

Ui Ui::operator[](std::string_view name) const {
  const Ui found = find(name);
  // Searching from an empty handle gives an empty handle without a fault, so in ui["a"]["b"] a
  // missing "a" is reported once and "b" not at all.
  if (mNode && !found) {
    const LayoutRoot* layout = enclosingLayout(node());
    Log::fault("No widget \"{}\" under \"{}\" {}", name, this->name(), layout ? layout->path() : "");
  }
  return found;
}

std::vector<Ui> Ui::all(std::initializer_list<std::string_view> names) const {
  std::vector<Ui> widgets;
  // A missing name leaves an empty handle in its place, so the results keep the positions of the
  // names.
  for (const std::string_view name : names) widgets.push_back((*this)[name]);
  return widgets;
}

std::vector<Ui> Ui::numbered(fmt::format_string<int> pattern, int count) const {
  std::vector<Ui> widgets;
  // The temporary int{i} makes the argument type deduce as int, which is what the pattern's type
  // was checked for; a plain `i` would deduce int& and not match. A count of 0 or less gives an
  // empty list.
  for (int i = 0; i < count; ++i) widgets.push_back((*this)(pattern, int{i}));
  return widgets;
}

Ui Ui::showFirst(fmt::format_string<int> pattern, int count, int shown) const {
  // With count 5 and shown 3, widgets 0 to 2 become visible and 3 and 4 hidden. A `shown` of 0 or
  // less hides them all, and one above count shows them all.
  for (int i = 0; const Ui& widget : numbered(pattern, count)) widget.visible(i++ < shown);
  return *this;
}

Ui Ui::selectOnly(fmt::format_string<int> pattern, int count, int index) const {
  // An index outside 0 to count - 1, such as -1, unselects every box.
  for (int i = 0; const Ui& box : numbered(pattern, count)) box.selected(i++ == index);
  return *this;
}

// Returns the child, so a chain goes on with what was added. If either side is empty nothing is
// added. The parent is told only after the child is in place.
Ui Ui::addTo(const Ui& parent) const {
  if (!mNode || !parent) return *this;
  contentOf(parent)->add(share());
  reportContentChanged(parent);
  return *this;
}

Ui Ui::addTo(const Ui& parent, int z, int tag) const {
  // Without a tag argument the child keeps the tag it has, while its z order is always
  // overwritten.
  if (tag != kNoTag) this->tag(tag);
  return this->z(z).addTo(parent);
}

Ui Ui::parent() const { return mNode ? mNode->parent() : nullptr; }
bool Ui::hasParent() const { return static_cast<bool>(parent()); }
Ui Ui::child(int tag) const { return mNode ? contentOf(*this)->child(tag) : nullptr; }

std::vector<Ui> Ui::children() const {
  if (!mNode) return {};
  const std::vector<Widget*> widgets = childWidgets(*contentOf(*this));
  return {widgets.begin(), widgets.end()};
}

void Ui::remove(Cleanup cleanup) const {
  if (mNode) mNode->removeFromParent(cleanup);
}

Ui Ui::removeChild(int tag) const {
  // When no child has the tag, the empty handle makes `remove` do nothing, but the content change
  // is still reported.
  child(tag).remove();
  reportContentChanged(*this);
  return *this;
}

Ui Ui::clearChildren() const {
  removeChildren(*this, true);
  return *this;
}

Ui Ui::clearNodes() const {
  removeChildren(*this, false);
  return *this;
}

// Must not use `having`: reportWrongKind asks for the name, so a fault raised here for a node that
// is no widget would call itself without end.
std::string Ui::name() const { return as<Widget>() ? as<Widget>()->name() : ""; }
int Ui::tag() const { return mNode ? mNode->tag() : kNoTag; }
int Ui::z() const { return mNode ? mNode->zOrder() : 0; }

Ui Ui::name(std::string_view name) const {
  if (auto* widget = having<Widget>(*this, "name")) widget->setName(name);
  return *this;
}

Ui Ui::tag(int tag) const {
  if (mNode) mNode->setTag(tag);
  return *this;
}

Ui Ui::z(int z) const {
  if (mNode) mNode->setZOrder(z);
  return *this;
}

bool Ui::visible() const { return mNode && mNode->isVisible(); }
bool Ui::enabled() const { return as<Widget>() && as<Widget>()->isEnabled(); }
bool Ui::bright() const { return as<Widget>() && as<Widget>()->isBright(); }
bool Ui::shown() const { return mNode && mNode->isShown(); }

bool Ui::touch() const {
  // The group's own flag is asked first, since a touch group is a node with touch that need not be
  // a widget. The setter follows the same order.
  if (const auto* group = as<TouchNode>()) return group->isTouchEnabled();
  return as<Widget>() && as<Widget>()->isTouchEnabled();
}

Ui Ui::visible(bool on) const {
  if (mNode) mNode->setVisible(on);
  return *this;
}

Ui Ui::enabled(bool on) const {
  if (auto* widget = having<Widget>(*this, "enabled flag")) widget->setEnabled(on);
  return *this;
}

Ui Ui::touch(bool on) const {
  if (auto* group = as<TouchNode>()) {
    group->setTouchEnabled(on);
  } else if (auto* widget = having<Widget>(*this, "touch flag")) {
    widget->setTouchEnabled(on);
  }
  return *this;
}

Ui Ui::bright(bool on) const {
  if (auto* widget = having<Widget>(*this, "bright flag")) widget->setBright(on);
  return *this;
}

Ui Ui::active(bool on) const { return visible(on).enabled(on).touch(on); }
Ui Ui::usable(bool on) const { return touch(on).bright(on); }

Vec2 Ui::position() const { return mNode ? mNode->position() : Vec2(); }
Vec2 Ui::anchor() const { return mNode ? mNode->anchor() : Vec2(); }
Size Ui::size() const { return mNode ? mNode->contentSize() : Size(); }
Vec2 Ui::scale() const { return mNode ? Vec2(mNode->scaleX(), mNode->scaleY()) : Vec2(); }
Vec2 Ui::center() const { return mNode ? mNode->localBounds().center() : Vec2(); }
Vec2 Ui::worldPosition() const { return mNode ? mNode->worldPosition() : Vec2(); }
Rect Ui::worldBounds() const { return mNode ? mNode->worldBounds() : Rect(); }
bool Ui::contains(Vec2 worldPoint) const { return mNode && mNode->containsWorldPoint(worldPoint); }

Ui Ui::position(Vec2 position) const {
  if (mNode) mNode->setPosition(position);
  return *this;
}

Ui Ui::anchor(float x, float y) const {
  if (mNode) mNode->setAnchor({x, y});
  return *this;
}

Ui Ui::size(Size size) const {
  // Both kinds of node can be sized without a fault, but a widget has to go through its own
  // setSize.
  if (auto* widget = as<Widget>()) {
    widget->setSize(size);
  } else if (mNode) {
    mNode->setContentSize(size);
  }
  return *this;
}

Ui Ui::scale(float x, float y) const {
  if (mNode) mNode->setScale(x, y);
  return *this;
}

Color Ui::color() const { return mNode ? mNode->color() : kWhite; }
int Ui::opacity() const { return mNode ? mNode->opacity() : 0; }

Ui Ui::color(Color color) const {
  if (mNode) mNode->setColor(color);
  return *this;
}

Ui Ui::opacity(int opacity) const {
  if (mNode) mNode->setOpacity(opacity);
  return *this;
}

Ui Ui::cascadeOpacity(bool on) const {
  if (mNode) mNode->setCascadeOpacity(on);
  return *this;
}

Ui Ui::cascadeColor(bool on) const {
  if (mNode) mNode->setCascadeColor(on);
  return *this;
}

Ui Ui::shader(Shader shader) const {
  if (mNode) mNode->setShader(shader);
  return *this;
}

std::string Ui::picture() const {
  const auto* widget = having<Widget>(*this, "picture");
  return widget && widget->skin().texture ? widget->skin().texture->path() : "";
}

Ui Ui::picture(std::string_view path) const {
  // Only the texture is replaced here; caps and flip are separate fields of the skin. The lambda
  // holds `path` by reference, so it must be run before this call returns.
  return editSkin(*this, [&](Skin& skin) { skin.texture = Skin::load(path); });
}

Ui Ui::slice(const Rect& middle) const {
  // The caps are worked out from the skin's size at this moment, so set the picture first and
  // slice it afterwards.
  return editSkin(*this, [&](Skin& skin) { skin.caps = NineSlice::capsAround(middle, skin.size()); });
}

Ui Ui::flipX(bool on) const {
  return editSkin(*this, [&](Skin& skin) { skin.flipX = on; });
}

Ui Ui::dimmedPicture(std::string_view path) const {
  if (auto* button = having<Button>(*this, "dimmed picture")) button->dimmedPicture = Skin::load(path);
  return *this;
}

Ui Ui::fill(Color color) const {
  if (auto* panel = having<widget::Panel>(*this, "fill")) panel->fill = color;
  return *this;
}

std::string Ui::text() const {
  // Digits are asked first because they have no caption. A text field's caption is its typed text,
  // so neither the placeholder nor an unfinished composition is returned.
  if (const auto* digits = as<Digits>()) return digits->text();
  const Caption* caption = as<Widget>() ? as<Widget>()->caption() : nullptr;
  if (mNode && !caption) reportWrongKind(*this, "text");
  return caption ? caption->text : "";
}

Ui Ui::text(std::string_view text) const {
  if (auto* digits = as<Digits>()) {
    digits->setText(text);
  } else if (auto* field = as<TextField>()) {
    // A text field has to go through setText, which cuts and cleans the text; editing its caption
    // directly would skip that.
    field->setText(text);
  } else {
    editCaption(*this, [&](Caption& caption) { caption.text = text; });
  }
  return *this;
}

Ui Ui::text(std::int64_t number) const { return text(std::to_string(number)); }

int Ui::number() const {
  const std::string digits = text();
  int value = 0;
  // Parsing stops at the first character that does not fit: "12/30" gives 12 and "-7" gives -7. On
  // failure from_chars leaves `value` alone, so "x5", an empty text and a number too large for int
  // all give 0. Leading spaces or a plus sign fail too.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

Ui Ui::fontSize(float size) const {
  return editCaption(*this, [&](Caption& caption) { caption.style.fontSize = size; });
}

Ui Ui::textColor(Color color) const {
  // A label is coloured through its node; for other kinds the colour goes into the caption, so the
  // picture behind a title is not tinted.
  if (as<widget::Label>()) return this->color(color);
  return editCaption(*this, [&](Caption& caption) { caption.color = color; });
}

Ui Ui::outline(Color color, float width) const {
  return editCaption(*this, [&](Caption& caption) {
    caption.style.outline = width;
    caption.style.outlineColor = color;
  });
}

Ui Ui::align(Align align, VAlign valign) const {
  return editCaption(*this, [&](Caption& caption) {
    caption.style.align = align;
    caption.style.valign = valign;
  });
}

Ui Ui::fitWidth(float width) const {
  // Digits have no caption: they shrink within their box and line up by their anchor.
  if (as<widget::Digits>()) return size(width, 0);
  // The text lines up with the side where the anchor is, so a label anchored at its right edge
  // keeps that edge when the text shrinks. The comparison is exact: an anchor of 0.9 gives Center.
  // The vertical alignment becomes Center as well, so call `align` afterwards for another.
  const float across = anchor().x;
  return align(across == 0 ? Align::Left : (across == 1 ? Align::Right : Align::Center)).size(width, 0);
}

// Judges by the present width: with a limit of 100, a label 120 wide is fitted and one 80 wide is
// left alone. Set the text and font size first, as later changes are not checked against the
// limit.
Ui Ui::atMost(float width) const { return this->width() > width ? fitWidth(width) : *this; }

// Replaces any earlier alignment with left and top, so call `align` after this for another.
Ui Ui::wrap(float width) const {
  return editCaption(*this, [](Caption& caption) { caption.wraps = true; })
      .align(Align::Left, VAlign::Top)
      .size(width, 0);
}

Ui Ui::strip(std::string_view picture, Size cell, char first) const {
  if (auto* digits = having<Digits>(*this, "strip")) digits->setStrip({Skin::load(picture), cell, first});
  return *this;
}

int Ui::percent() const {
  const auto* bar = having<LoadingBar>(*this, "percent");
  return bar ? bar->percent() : 0;
}

Ui Ui::percent(int percent) const {
  if (auto* bar = having<LoadingBar>(*this, "percent")) bar->setPercent(percent);
  return *this;
}

bool Ui::selected() const {
  const auto* box = having<CheckBox>(*this, "selected state");
  return box && box->selected;
}

Ui Ui::selected(bool on) const {
  if (auto* box = having<CheckBox>(*this, "selected state")) box->selected = on;
  return *this;
}

Ui Ui::onToggle(std::function<void(bool)> handler) const {
  if (auto* box = having<CheckBox>(*this, "selected state")) box->toggleHandler = std::move(handler);
  return *this;
}

Ui Ui::maxLength(int length) const {
  // Stores the limit without touching the text, so the order matters:
  // maxLength(5).text("abcdefgh") keeps "abcde", while the reverse order leaves all eight
  // characters.
  if (auto* field = having<TextField>(*this, "maximum length")) field->maxLength = length;
  return *this;
}

bool Ui::focused() const {
  const auto* field = having<TextField>(*this, "focus");
  return field && field->isFocused();
}

Ui Ui::focused(bool on) const {
  if (auto* field = having<TextField>(*this, "focus")) field->setFocused(on);
  return *this;
}

Ui Ui::onFocus(std::function<void(bool)> handler) const {
  if (auto* field = having<TextField>(*this, "focus")) field->focusHandler = std::move(handler);
  return *this;
}

Ui Ui::inner() const {
  auto* view = having<ScrollView>(*this, "inner container");
  // The handle to the inner container is what innerWidth and innerHeight read to keep the other
  // dimension. For an empty handle or another kind it is empty, and its sizes read as zero.
  return view ? &view->content() : nullptr;
}

Ui Ui::innerSize(Size size) const {
  if (auto* view = having<ScrollView>(*this, "inner container")) view->setInnerSize(size);
  return *this;
}

Ui Ui::bounce(bool on) const {
  if (auto* view = having<ScrollView>(*this, "scrolling")) view->bounces = on;
  return *this;
}

Ui Ui::scrollToPercent(float percent, float seconds) const {
  if (auto* view = having<ScrollView>(*this, "scrolling")) view->scrollToPercent(percent, seconds);
  return *this;
}

int Ui::selectedIndex() const {
  const auto* list = having<widget::ListView>(*this, "selected row");
  return list ? list->selectedIndex() : -1;
}

Ui Ui::onTouch(std::function<void(const Touch&)> handler) const {
  if (auto* widget = having<Widget>(*this, "touch handler")) widget->setTouchHandler(std::move(handler));
  return *this;
}

Ui Ui::onPress(Callback handler) const { return onPhase(*this, TouchPhase::Began, std::move(handler)); }
Ui Ui::onTap(Callback handler) const { return onPhase(*this, TouchPhase::Ended, std::move(handler)); }

Ui Ui::onClick(Callback handler) const {
  // The wrapper given to onTap is never empty, so the handler needs its own check here. With an
  // empty handler the widget still clicks.
  return onTap([handler = std::move(handler)] {
    Audio::playEffect(kClickSound);
    if (handler) handler();
  });
}

Ui Ui::pressEffect(bool on) const {
  if (auto* widget = having<Widget>(*this, "press effect")) widget->setPressEffect(on);
  return *this;
}

Ui Ui::run(const Action& action, int tag) const {
  if (mNode) mNode->run(action, tag);
  return *this;
}

Ui Ui::stopAction(int tag) const {
  if (mNode) mNode->stopAction(tag);
  return *this;
}

Ui Ui::stopActions() const {
  if (mNode) mNode->stopAllActions();
  return *this;
}

Ui Ui::play(std::string_view animation, Callback onEnd) const {
  // The animation belongs to the nearest layout at or above this widget, so any widget inside can
  // start it. If there is no such layout, `onEnd` is dropped without being called.
  if (LayoutRoot* layout = animator(*this)) layout->play(animation, std::move(onEnd));
  return *this;
}

Ui Ui::loop(std::string_view animation) const {
  // Passes an empty callback and true for repeating, so a looping animation reports no end.
  if (LayoutRoot* layout = animator(*this)) layout->play(animation, {}, true);
  return *this;
}

Ui Ui::stop(std::string_view animation) const {
  if (LayoutRoot* layout = animator(*this)) layout->stop(animation);
  return *this;
}

bool Ui::isPlaying(std::string_view animation) const {
  // Uses enclosingLayout and not `animator`, so asking about a widget outside any layout gives
  // false without a fault.
  const LayoutRoot* layout = enclosingLayout(node());
  return layout && layout->isPlaying(animation);
}

}  // namespace velk
