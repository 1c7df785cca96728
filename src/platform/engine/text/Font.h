// A typeface: its measures at any size, and its glyphs as pictures. Only the engine's own code includes this.
#pragma once

#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/Surface.h"
#include "platform/engine/render/Texture.h"

namespace velk {

class Font {
 public:
  struct Picture {
    // Null for a glyph with no ink.
    const Texture* texture = nullptr;
    Rect source;
    // From the pen to the picture's bottom left corner, in pixels.
    Vec2 offset;
    int pixelSize = 0;
  };

  // Null, and a fault, only when the system has no font at all.
  static std::shared_ptr<Font> named(const std::string& family);

  Font(const std::string& file, int index);
  bool isOpen() const { return mMeasuring && mDrawing; }
  // Whether this face itself has the character.
  bool provides(char32_t code) const;

  // Measures are fractions of the font size, so that text wraps the same on every display.
  float advance(char32_t code);
  float ascent() const;
  float lineHeight() const;

  // White, widened by `spread` half pixels for an outline. Good until the end of the next frame. If it is new
  // and `mayRasterise` says no, the same glyph in another size stands in, or else nothing.
  Picture picture(char32_t code, int pixelSize, int spread, const std::function<bool()>& mayRasterise);

 private:
  using Face = Owned<TTF_Font, TTF_CloseFont>;
  // By code, spread and pixel size.
  using Pictures = std::map<std::tuple<char32_t, int, int>, Picture>;

  // This face or, for a character that it lacks, an installed one that has it.
  Font& faceFor(char32_t code);
  Picture standIn(char32_t code, int pixelSize, int spread) const;
  Picture rasterise(char32_t code, int pixelSize, int spread);
  // Finds room on the atlas pages, which fill up shelf by shelf.
  Rect allot(int width, int height);

  Face mMeasuring;
  Face mDrawing;
  int mDrawingSize = 0;
  std::unordered_map<char32_t, Font*> mFaces;
  std::unordered_map<char32_t, float> mAdvances;
  Pictures mPictures;
  // Those of the pages that were last thrown away. They may be on the screen, so they are never put off.
  Pictures mLost;
  std::vector<std::shared_ptr<Texture>> mPages;
  std::size_t mPageLimit = 0;
  // When the pages were last thrown away.
  std::int64_t mStartFrame = 0;
  int mShelfX = 0;
  int mShelfY = 0;
  int mShelfHeight = 0;
};

}  // namespace velk
