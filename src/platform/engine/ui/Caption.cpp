#include "platform/engine/ui/Caption.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/engine/render/DrawList.h"

namespace velk {
namespace {

constexpr float kSmallestFont = 8;
// A line of words shrinks no further than this share of its size; what still does not fit is cut.
constexpr float kSmallestShare = 0.6f;
constexpr std::string_view kEllipsis = "…";

bool fits(Size size, Size room) {
  return (room.width <= 0 || size.width <= room.width) && (room.height <= 0 || size.height <= room.height);
}

// The share of the spare room that lies before the text.
float leadOf(Align align) { return align == Align::Left ? 0 : (align == Align::Center ? 0.5f : 1); }
float leadOf(VAlign align) { return align == VAlign::Bottom ? 0 : (align == VAlign::Center ? 0.5f : 1); }

// A cut would change a number, so a figure only shrinks.
bool isFigure(std::string_view text) {
  return text.find_first_of("0123456789") != std::string_view::npos &&
         text.find_first_not_of("0123456789+-.,:/%x ") == std::string_view::npos;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the text may be cut, in bytes: after any character but within a number.
std::vector<std::size_t> cuttingPlaces(std::string_view text) {
  std::vector<std::size_t> places;
  for (std::size_t at = 0; at < text.size();) {
    at += firstCharacter(text.substr(at)).bytes;
    if (at == text.size() || !isDigit(text[at - 1]) || !isDigit(text[at])) places.push_back(at);
  }
  return places;
}

// The longest start of the text that fits with an ellipsis after it; the ellipsis alone if none does.
Text cutToFit(std::string_view text, const TextStyle& style, Size room) {
  const auto withEllipsis = [&](std::size_t bytes) {
    std::string cut(text.substr(0, bytes));
    cut.erase(cut.find_last_not_of(' ') + 1);
    return Text(cut + std::string(kEllipsis), style);
  };
  const std::vector<std::size_t> ends = cuttingPlaces(text);
  std::size_t fitting = 0;
  for (std::size_t low = 0, high = ends.size(); low < high;) {
    const std::size_t middle = (low + high) / 2;
    if (fits(withEllipsis(ends[middle]).size(), room)) {
      fitting = middle + 1;
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return withEllipsis(fitting == 0 ? 0 : ends[fitting - 1]);
}

}  // namespace

void Caption::layOut(Size room) {
  if (room.width > 0) room.width = std::max(1.f, room.width - 2 * padding);
  TextStyle fitted = style;
  fitted.area = {wraps ? room.width : 0, 0};
  mLaidOut = Text(text, fitted);
  const bool mayCut = !wraps && !isFigure(text);
  const float smallest = mayCut ? std::max(kSmallestFont, std::floor(style.fontSize * kSmallestShare)) : kSmallestFont;
  while (!fits(size(), room) && fitted.fontSize > smallest) {
    fitted.fontSize = std::max(smallest, std::floor(fitted.fontSize * 0.95f));
    mLaidOut = Text(text, fitted);
  }
  if (mayCut && !fits(size(), room)) mLaidOut = cutToFit(text, fitted, room);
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
