/*
 * Builds a tree of widgets from a JSON document. load gets the document through a cache and makes
 * the root; finish then walks down, reading the common settings, placing the widget in its
 * parent's rectangle, and making, finishing and adding the kids. A kid's kind picks its maker from
 * a table, and a read overload fills in what that kind needs. The order matters: a widget's place
 * depends on its scale and its picture, and kids are measured against a parent that already has
 * its size.
 */
#include "platform/engine/ui/LayoutFile.h"

#include <map>
#include <utility>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/files/Cache.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/TextField.h"

namespace velk::LayoutFile {
namespace {

using namespace widget;

// Bounds the recursion in finish, which counts the root as depth 0.
constexpr int kDeepest = 64;

// The keys that place a widget along one axis.
struct Axis {
  const char* size;
  const char* middle;
  const char* low;
  const char* high;
};
constexpr Axis kAcross{"w", "x", "left", "right"};
constexpr Axis kUp{"h", "y", "bottom", "top"};

// A number, or [share of the parent, points more].
float readLength(const Json& value, float parent) {
  // With a parent 200 long, [0.5, -10] gives 90.
  return value.isArray() ? value[0].asFloat() * parent + value[1].asFloat() : value.asFloat();
}

float sizeAlong(const Axis& axis, const Json& json, float parent, bool fillsParent) {
  if (json.has(axis.size)) return readLength(json[axis.size], parent);
  // With neither a size nor both edges the result is 0, which stands for a size that was not
  // given. Left 20 and right 30 in a parent of 300 give 250.
  if (!fillsParent && !(json.has(axis.low) && json.has(axis.high))) return 0;
  return parent - readLength(json[axis.low], parent) - readLength(json[axis.high], parent);
}

// 0 or 1 for a widget that is placed by that edge alone, else 0.5.
float edgeAlong(const Axis& axis, const Json& json) {
  return json.has(axis.low) == json.has(axis.high) ? 0.5f : (json.has(axis.low) ? 0 : 1);
}

// Where the anchor goes, from the parent's low edge. `placed` is the point that the middle key speaks of.
float positionAlong(const Axis& axis, const Json& json, float parent, float size, float anchor, float placed) {
  // The low edge wins over the high one, and either wins over the middle key. Right 10, size 40
  // and anchor 0.5 in a parent of 200 give 170, so the right edge lies at 190.
  if (json.has(axis.low)) return readLength(json[axis.low], parent) + size * anchor;
  if (json.has(axis.high)) return parent - readLength(json[axis.high], parent) - size * (1 - anchor);
  // With x at 100, size 40, a widget anchored at 0 and no anchor in the file, this gives 80, so
  // the widget is still centred on 100.
  if (json.has(axis.middle)) return readLength(json[axis.middle], parent) + size * (anchor - placed);
  return parent / 2 + size * (anchor - 0.5f);
}

void place(Widget& widget, const Json& json, const Rect& parent) {
  // A panel whose picture is not sliced does not fill its parent, which would stretch the picture.
  const bool fillsParent = dynamic_cast<Panel*>(&widget) && (!widget.skin().texture || widget.skin().caps);
  const bool isText = dynamic_cast<widget::Label*>(&widget) || dynamic_cast<Digits*>(&widget);
  // Text that hangs on one edge is anchored there, so that it grows away from that edge when it
  // changes. An anchor in the file, read next, overrides this.
  if (isText) widget.setAnchor({edgeAlong(kAcross, json), edgeAlong(kUp, json)});
  widget.setAnchor(readPair(json["anchor"], widget.anchor()));
  widget.setSize(
      {sizeAlong(kAcross, json, parent.width, fillsParent), sizeAlong(kUp, json, parent.height, fillsParent)});

  const Vec2 anchor = widget.anchor();
  const Vec2 placed = readPair(json["anchor"], {0.5f, 0.5f});
  // The scaled size is what the widget covers in its parent, so the scale must be set by now:
  // finish calls readCommon first.
  const Size size{widget.contentSize().width * widget.scaleX(), widget.contentSize().height * widget.scaleY()};
  const Vec2 position{positionAlong(kAcross, json, parent.width, size.width, anchor.x, placed.x),
                      positionAlong(kUp, json, parent.height, size.height, anchor.y, placed.y)};
  widget.setPosition(parent.origin() + position + readPair(json["shift"]));
}

void readSkin(Skin& skin, const Json& json) {
  skin.texture = Skin::load(json["img"].asString());
  skin.keepsShape = json["fit"].asBool();
  if (const Json caps = json["slice"]; !caps.isNull()) {
    // One number serves for the four sides; a list gives them one by one.
    const auto cap = [&](int side) { return caps[side].asFloat(caps.asFloat()); };
    skin.caps = Insets{cap(0), cap(1), cap(2), cap(3)};
  }
}

void readCaption(Caption& caption, const Json& json) {
  caption.text = json["text"].asString();
  caption.color = readColor(json["color"]);
  caption.wraps = json["wrap"].asBool();
  caption.shift = readPair(json["textShift"]);
  caption.padding = json["padding"].asFloat();
  TextStyle& style = caption.style;
  style.fontSize = json["font"].asFloat(style.fontSize);
  style.font = json["face"].asString();
  if (json.has("outline")) {
    style.outline = json["outlineWidth"].asFloat(2);
    style.outlineColor = readColor(json["outline"]);
  }
  const std::string align = json["align"].asString();
  const std::string valign = json["valign"].asString();
  // Without the key the alignment stays as the caller preset it, and an unknown word centres.
  if (!align.empty()) style.align = align == "left" ? Align::Left : (align == "right" ? Align::Right : Align::Center);
  if (!valign.empty())
    style.valign = valign == "top" ? VAlign::Top : (valign == "bottom" ? VAlign::Bottom : VAlign::Center);
}

void readCommon(Widget& widget, const Json& json) {
  widget.setName(json["name"].asString());
  widget.setEnabled(json["enabled"].asBool(true));
  // The default is what the widget already has, so a button stays touchable unless the file says
  // no.
  widget.setTouchEnabled(json["touch"].asBool(widget.isTouchEnabled()));
  widget.setPressEffect(json["press"].asBool());

  const Vec2 scale = readPair(json["scale"], {1, 1});
  const bool cascades = json["cascade"].asBool(true);
  widget.setZOrder(json["z"].asInt());
  widget.setScale(scale.x, scale.y).setRotation(json["rotate"].asFloat());
  widget.setVisible(json["visible"].asBool(true)).setClipping(json["clip"].asBool(widget.isClipping()));
  widget.setOpacity(json["opacity"].asInt(255));
  widget.setCascadeOpacity(cascades).setCascadeColor(cascades);
  if (json["additive"].asBool()) widget.setBlend(kBlendAdditive);

  Motions motions;
  for (const auto& [animation, keys] : json["anim"].members()) motions[animation] = std::make_shared<Motion>(keys);
  widget.setMotions(std::move(motions));
}

void read(Widget& widget, const Json& json) {
  widget.editSkin([&](Skin& skin) { readSkin(skin, json); });
  widget.editCaption([&](Caption& caption) { readCaption(caption, json); });
}

void read(Panel& panel, const Json& json) {
  // The cast picks the overload for a plain widget; without it this one would call itself without
  // end.
  read(static_cast<Widget&>(panel), json);
  panel.fill = readColor(json["fill"], panel.fill);
}

void read(CheckBox& box, const Json& json) {
  read(static_cast<Widget&>(box), json);
  box.selectedPicture = Skin::load(json["onImg"].asString());
  box.mark.texture = Skin::load(json["mark"].asString());
  if (json.has("onColor")) box.selectedColor = readColor(json["onColor"]);
}

// A label's colour is the widget's own, so that the code's `color` replaces it.
void read(widget::Label& label, const Json& json) {
  label.editCaption([&](Caption& caption) {
    const float across = edgeAlong(kAcross, json);
    // These presets come before readCaption, so that align and valign in the file win over them.
    if (across == 0 || json["wrap"].asBool()) caption.style.align = Align::Left;
    if (across == 1) caption.style.align = Align::Right;
    if (json["wrap"].asBool()) caption.style.valign = VAlign::Top;
    readCaption(caption, json);
    // The widget takes the colour and the caption turns white, or else the two would be multiplied
    // together when drawn.
    label.setColor(std::exchange(caption.color, kWhite));
  });
}

void read(Digits& digits, const Json& json) {
  const Vec2 cell = readPair(json["cell"]);
  digits.setStrip({Skin::load(json["img"].asString()), {cell.x, cell.y}, json["first"].asString("0")[0]});
  digits.setText(json["text"].asString("0"));
}

void read(LoadingBar& bar, const Json& json) {
  read(static_cast<Widget&>(bar), json);
  bar.setPercent(json["percent"].asInt(100));
}

void read(ScrollView& view, const Json& json) {
  read(static_cast<Panel&>(view), json);
  const Vec2 inner = readPair(json["inner"]);
  view.horizontal = json["axis"].asString() == "x";
  view.bounces = json["bounce"].asBool(true);
  view.setInnerSize({inner.x, inner.y});
}

void read(TextField& field, const Json& json) {
  read(static_cast<Widget&>(field), json);
  field.maxLength = json["maxLength"].asInt();
  field.setPlaceholder(json["placeholder"].asString());
}

template <class Kind>
std::shared_ptr<Widget> make(const Json& json) {
  auto widget = std::make_shared<Kind>();
  // The overload nearest to Kind is chosen among those declared above this template, so a new one
  // belongs up there too.
  read(*widget, json);
  return widget;
}

using Maker = std::shared_ptr<Widget> (*)(const Json&);
const std::map<std::string, Maker> kMakers = {
    {"panel", make<Panel>},     {"image", make<widget::Image>}, {"button", make<Button>},
    {"check", make<CheckBox>},  {"label", make<widget::Label>}, {"digits", make<Digits>},
    {"bar", make<LoadingBar>},  {"scroll", make<ScrollView>},   {"list", make<ListView>},
    {"field", make<TextField>},
};

void finish(Widget& widget, const Json& json, const Rect& parent, std::string_view path, int depth) {
  readCommon(widget, json);
  place(widget, json, parent);
  for (const Json& kid : json["kids"].items()) {
    const auto maker = kMakers.find(kid["kind"].asString());
    // A bad kid is reported and skipped with its whole branch; its siblings are still built.
    if (maker == kMakers.end() || depth > kDeepest) {
      Log::fault("{} has a malformed widget under \"{}\"", path, widget.name());
      continue;
    }
    const std::shared_ptr<Widget> child = maker->second(kid);
    finish(*child, kid, widget.content().localBounds(), path, depth + 1);
    widget.content().add(child);
  }
  widget.contentChanged();
}

Cache<Json>& documents() {
  static Cache<Json> cache;
  return cache;
}

}  // namespace

std::shared_ptr<LayoutRoot> load(std::string_view path) {
  // The asset root is part of the key, so the same path under another root is a separate entry.
  const Json document = *documents().get(Assets::root() + "/" + std::string(path),
                                         [&] { return std::make_shared<Json>(Assets::readJson(path)); });
  if (!document.isNull() && !document.has("kind")) Log::fault("{} is not a layout", path);
  // The root's kind is not looked up in the table. A document that is no layout is still read into
  // a root, with defaults for the keys it lacks.
  const auto root = LayoutRoot::create(path, document);
  read(*root, document);
  finish(*root, document, {{}, kDesignSize}, path, 0);
  return root;
}

void releaseIdle() { documents().releaseIdle(); }

}  // namespace velk::LayoutFile
