#include "platform/engine/ui/Caption.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/DrawList.h"

namespace velk {
namespace {

constexpr float kSmallestFont = 8;

bool fits(Size size, Size room) {
  return (room.width <= 0 || size.width <= room.width) && (room.height <= 0 || size.height <= room.height);
}

// The share of the spare room that lies before the text.
float leadOf(Align align) { return align == Align::Left ? 0 : (align == Align::Center ? 0.5f : 1); }
float leadOf(VAlign align) { return align == VAlign::Bottom ? 0 : (align == VAlign::Center ? 0.5f : 1); }

}  // namespace

void Caption::layOut(Size room) {
  if (room.width > 0) room.width = std::max(1.f, room.width - 2 * padding);
  TextStyle fitted = style;
  fitted.area = {wraps ? room.width : 0, 0};
  mLaidOut = Text(text, fitted);
  while (!fits(size(), room) && fitted.fontSize > kSmallestFont) {
    fitted.fontSize = std::floor(fitted.fontSize * 0.95f);
    mLaidOut = Text(text, fitted);
  }
}

Rect Caption::placeIn(const Rect& box) const {
  const Vec2 lead{padding + (box.width - 2 * padding - size().width) * leadOf(style.align),
                  (box.height - size().height) * leadOf(style.valign)};
  return {box.origin() + lead + shift, size()};
}

void Caption::draw(DrawList& list, const Rect& box, DrawState state, std::optional<Color> instead) const {
  state.color = state.color * instead.value_or(color);
  mLaidOut.draw(list, state, placeIn(box).origin());
}

}  // namespace velk
