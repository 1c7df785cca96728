// Text laid out in a font: what labels and text widgets measure and draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Geometry.h"

namespace velk {

class DrawList;
class Font;
struct DrawState;

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The character after this mark takes its room but is not drawn.
inline constexpr char kGhostMark = '\x0E';

struct TextStyle {
  float fontSize = 24;
  // Any face that is not installed falls back to the game's own.
  std::string font;
  // A width wraps the lines and a height fixes the box; 0 fits the text.
  Size area;
  Align align = Align::Left;
  VAlign valign = VAlign::Top;
  float outline = 0;
  Color outlineColor = kBlack;
};

// How far the pen moves over the text on one line, blanks and all: the room that it takes in a text of this style.
float penAdvance(std::string_view utf8, const TextStyle& style);

class Text {
 public:
  Text() = default;
  // "\n" starts a line. Bytes that are not UTF-8 show as replacement marks.
  Text(std::string_view utf8, const TextStyle& style);

  Size size() const { return mSize; }
  int lineCount() const { return mLines; }
  // The bottom left of where the next character would go, from the bottom left of the text's box.
  Vec2 endPosition() const { return mEnd; }

  // Draws in the state's colour with the box's bottom left corner at `origin`.
  void draw(DrawList& list, const DrawState& state, Vec2 origin = {}) const;

 private:
  struct Glyph {
    char32_t code;
    Vec2 pen;
  };

  void drawGlyphs(DrawList& list, const DrawState& state, float outline) const;

  std::shared_ptr<Font> mFont;
  std::vector<Glyph> mGlyphs;
  float mFontSize = 0;
  float mOutline = 0;
  Color mOutlineColor;
  Size mSize;
  Vec2 mEnd;
  int mLines = 0;
};

}  // namespace velk
