// A widget's text, which shrinks to fit the room that it is given.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/text/Text.h"

namespace velk {

class Caption {
 public:
  std::string text;
  TextStyle style{.align = Align::Center, .valign = VAlign::Center};
  // Multiplies the widget's colour.
  Color color;
  bool wraps = false;
  Vec2 shift;
  // Kept clear at the left and at the right.
  float padding = 0;

  // To be called after a change. An axis of the room that is 0 has no limit.
  void layOut(Size room);
  Size size() const { return mLaidOut.size(); }
  // Where the text stands in a box, and where its next character would go.
  Rect placeIn(const Rect& box) const;
  Vec2 endPosition() const { return mLaidOut.endPosition(); }
  void draw(DrawList& list, const Rect& box, DrawState state, std::optional<Color> instead = {}) const;

 private:
  Text mLaidOut;
};

}  // namespace velk
