/*
 * Lays text out when it is built, so that drawing has no lines left to break. The constructor
 * decodes the bytes, lets LineBreaker cut them into lines by the font's advances, and stores a pen
 * position for each glyph to be drawn, measured from the box's bottom left corner. Drawing chooses
 * a raster size from the display's density and the transform, asks the font for pictures and emits
 * quads; an outline is a wider pass underneath. penAdvance uses the same advances without breaking
 * lines.
 */
#include "platform/engine/text/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Utf8.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/text/Font.h"

namespace velk {
namespace {

constexpr float kLargestPixelSize = 256;
constexpr float kWidestSpread = 24;
constexpr char32_t kFirstIdeograph = 0x2e80;

struct Line {
  std::u32string_view codes;
  float width;
};

// Nothing to draw for these: the controls and the commonest spaces.
bool hasNoGlyph(char32_t code) { return code <= ' ' || code == U'\u3000'; }

// A break may come after a space or a hyphen and on either side of an ideograph, but not before a
// space or closing punctuation. So "well-known" may break before the k.
bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。！？：；、）》」』…";
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  return before == ' ' || before == '-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

float advanceOf(Font& font, float fontSize, char32_t code) { return code < ' ' ? 0 : font.advance(code) * fontSize; }

class LineBreaker {
 public:
  LineBreaker(Font& font, float fontSize, float maxWidth) : mFont(font), mFontSize(fontSize), mMaxWidth(maxWidth) {}

  float advance(char32_t code) const { return advanceOf(mFont, mFontSize, code); }

  // A final newline starts no further line; an empty text has one line.
  std::vector<Line> split(std::u32string_view text) const {
    std::vector<Line> lines;
    do {
      std::u32string_view line = text.substr(0, fittingLength(text));
      text.remove_prefix(line.size());
      // A line that ends at a newline, or ends the text, keeps its trailing blanks, and they count
      // in its width; a wrapped line loses them.
      if (text.starts_with(U'\n')) {
        text.remove_prefix(1);
      } else {
        while (!text.empty() && line.ends_with(U' ')) line.remove_suffix(1);
      }
      float width = 0;
      for (char32_t code : line) width += advance(code);
      lines.push_back({line, width});
    } while (!text.empty());
    return lines;
  }

 private:
  // A word too long for a line of its own is cut. Blanks may hang over the edge.
  std::size_t fittingLength(std::u32string_view text) const {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') return i;
      if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
      width += advance(text[i]);
      // The test on i gives a line at least one character, without which split could loop forever.
      // With a limit of 50 and characters 10 wide, "ab cdefg" overflows at the e and is cut before
      // the c, at index 3.
      if (mMaxWidth > 0 && width > mMaxWidth && i > 0 && text[i] != ' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
  }

  Font& mFont;
  float mFontSize;
  float mMaxWidth;
};

// How much of the spare room goes before the text: none, half or all, in the order of the enums.
float share(auto alignment) { return static_cast<float>(alignment) / 2; }

Vec2 snapped(Vec2 point, float density) {
  return Vec2(std::round(point.x * density), std::round(point.y * density)) / density;
}

// Text under a changing scale is rasterised at a few sizes only.
float rasterScale(const Transform& transform) {
  const float scale = std::max(Vec2(transform.a, transform.b).length(), Vec2(transform.c, transform.d).length());
  // The slack of 0.02 keeps a scale such as 1.01 at step 1. A scale of 1.1 goes up to 1.25, and
  // one of 2.5 gets 3.
  for (float step : {0.5f, 1.f, 1.25f, 1.5f, 2.f}) {
    if (scale < step + 0.02f) return step;
  }
  return 3;
}

}  // namespace

float penAdvance(std::string_view utf8, const TextStyle& style) {
  const std::shared_ptr<Font> font = Font::named(style.font);
  if (!font) return 0;
  float width = 0;
  for (const char32_t code : decodeUtf8(utf8)) width += advanceOf(*font, std::max(1.f, style.fontSize), code);
  return width;
}

Text::Text(std::string_view utf8, const TextStyle& style)
    : mFont(Font::named(style.font)),
      mFontSize(std::max(1.f, style.fontSize)),
      mOutline(std::max(0.f, style.outline)),
      mOutlineColor(style.outlineColor) {
  if (!mFont) return;
  const std::u32string codes = decodeUtf8(utf8);
  const LineBreaker breaker(*mFont, mFontSize, style.area.width);
  const std::vector<Line> lines = breaker.split(codes);
  const float lineHeight = std::round(mFont->lineHeight() * mFontSize);
  const float height = lineHeight * static_cast<float>(lines.size());
  const float width = std::ceil(std::ranges::max(lines, {}, &Line::width).width);
  mLines = static_cast<int>(lines.size());
  mSize = {style.area.width > 0 ? style.area.width : width, style.area.height > 0 ? style.area.height : height};

  // In a box 100 high, centred text 60 high starts at 80, with 20 spare above and below.
  float top = mSize.height - (mSize.height - height) * share(style.valign);
  for (const Line& line : lines) {
    Vec2 pen((mSize.width - line.width) * share(style.align), top - mFont->ascent() * mFontSize);
    bool ghost = false;
    for (char32_t code : line.codes) {
      if (!hasNoGlyph(code) && !ghost) mGlyphs.push_back({code, pen});
      // The mark itself is neither drawn nor given room. The flag that it sets lasts for one
      // character, which moves the pen unseen.
      ghost = code == kGhostMark;
      pen.x += breaker.advance(code);
    }
    top -= lineHeight;
    mEnd = {pen.x, top};
  }
}

void Text::draw(DrawList& list, const DrawState& state, Vec2 origin) const {
  if (mGlyphs.empty() || state.color.a == 0) return;
  DrawState placed = state;
  placed.transform = state.transform * Transform::of(origin);
  if (mOutline > 0) {
    drawGlyphs(list, {placed.transform, mOutlineColor * kWhite.withAlpha(state.color.a), state.paint, state.streamed},
               mOutline);
  }
  drawGlyphs(list, placed, 0);
}

void Text::drawGlyphs(DrawList& list, const DrawState& state, float outline) const {
  const Transform& transform = state.transform;
  const float density = list.density();
  // A font size of 24 at density 2 and scale 1 is rasterised at 48 pixels. An outline of 2 then
  // spreads by 8 half pixels.
  const float pixelSize = std::clamp(std::round(mFontSize * density * rasterScale(transform)), 1.f, kLargestPixelSize);
  const float spread = std::min(std::round(2 * outline * pixelSize / mFontSize), kWidestSpread);
  // Plain upright text is drawn pixel for pixel, each glyph starting on a pixel edge.
  const bool plain = transform.a == 1 && transform.d == 1 && transform.b == 0 && pixelSize < kLargestPixelSize;
  const float pointsPerPixel = plain ? 1 / density : mFontSize / pixelSize;
  const Vec2 shift(transform.tx, transform.ty);
  // What is on the screen, in the text's own coordinates. The margin of a font size keeps a glyph
  // whose pen lies just outside but whose picture reaches in.
  const Rect seen = transform.inverse().apply(Rect({}, kDesignSize));
  const Rect near(seen.x - mFontSize, seen.y - mFontSize, seen.width + 2 * mFontSize, seen.height + 2 * mFontSize);
  const std::function<bool()> mayRasterise = [&] { return list.affordsGlyph(state); };

  for (auto [code, pen] : mGlyphs) {
    if (!near.contains(pen)) continue;
    const Font::Picture picture =
        mFont->picture(code, static_cast<int>(pixelSize), static_cast<int>(spread), mayRasterise);
    if (!picture.texture) continue;
    // The shift is added for the rounding and taken off again, because the state's transform
    // brings it in once more.
    if (plain) pen = snapped(pen + shift, density) - shift;
    const float scale = pointsPerPixel * (pixelSize / static_cast<float>(picture.pixelSize));
    const Rect target(pen + picture.offset * scale, picture.source.size() * scale);
    list.quad(*picture.texture, picture.source, target, state);
  }
}

}  // namespace velk
