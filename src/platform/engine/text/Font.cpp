#include "platform/engine/text/Font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/scene/Director.h"

namespace velk {
namespace {

constexpr const char* kGameFamily = "WenQuanYi Micro Hei";
// Draws the pictographs in outline, one style for all of them. Faces in colour are no use here (see `canDraw`).
constexpr const char* kPictographFamily = "Symbola";
constexpr char32_t kFirstPictograph = 0x1F300;
constexpr char32_t kLastPictograph = 0x1FAFF;
constexpr int kMeasuringSize = 512;
// A larger page would hold up the frame that makes it; with smaller ones a text changes texture at every few glyphs.
constexpr int kPageSide = 512;
constexpr std::size_t kUsualPages = 4;
// For a display so fine that one screen's glyphs fill the usual pages within a few frames of starting over.
constexpr std::size_t kMostPages = 16;
constexpr std::int64_t kFramesToFill = 60;
constexpr char32_t kIdeographicSpace = 0x3000;

using Pattern = Owned<FcPattern, FcPatternDestroy>;

struct FontFile {
  std::string path;
  int index = 0;
  bool isFamilyAskedFor = false;
};

const FcChar8* fcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

FcConfig* installed() {
  static const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  return config.get();
}

Pattern patternFor(const std::string& family) {
  Pattern wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, fcText(family));
  FcConfigSubstitute(installed(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  return wanted;
}

std::optional<FontFile> fileOf(const FcPattern* face) {
  FcChar8* path = nullptr;
  if (!face || FcPatternGetString(face, FC_FILE, 0, &path) != FcResultMatch) return {};
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(face, FC_INDEX, 0, &file.index);
  return file;
}

std::optional<FontFile> closestInstalled(const std::string& family) {
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(installed(), patternFor(family).get(), &result));
  auto file = fileOf(match.get());
  FcChar8* name = nullptr;
  for (int i = 0; file && FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    file->isFamilyAskedFor |= FcStrCmpIgnoreCase(name, fcText(family)) == 0;
  }
  return file;
}

// Glyphs are kept as shapes and tinted, which would turn those of a colour face into blots.
bool canDraw(const FcPattern* face, char32_t code) {
  FcBool outline = FcFalse, colour = FcFalse;
  FcCharSet* characters = nullptr;
  FcPatternGetBool(face, FC_OUTLINE, 0, &outline);
  FcPatternGetBool(face, FC_COLOR, 0, &colour);
  FcPatternGetCharSet(face, FC_CHARSET, 0, &characters);
  return outline && !colour && characters && FcCharSetHasChar(characters, code);
}

Font* pictographFace(char32_t code) {
  static const std::optional<FontFile> file = [] {
    auto found = closestInstalled(kPictographFamily);
    return found && found->isFamilyAskedFor ? found : std::nullopt;
  }();
  if (code < kFirstPictograph || code > kLastPictograph || !file) return nullptr;
  static Font font(file->path, file->index);
  return font.isOpen() && font.provides(code) ? &font : nullptr;
}

// Null when no installed face has the character.
Font* fallbackFor(char32_t code) {
  if (Font* pictographs = pictographFace(code)) return pictographs;
  static FcResult result = FcResultNoMatch;
  static const Owned<FcFontSet, FcFontSetDestroy> faces(
      FcFontSort(installed(), patternFor("sans-serif").get(), /*trim=*/FcFalse, nullptr, &result));
  static std::map<int, Font> opened;
  for (int i = 0; faces && i < faces->nfont; ++i) {
    const auto file = canDraw(faces->fonts[i], code) ? fileOf(faces->fonts[i]) : std::nullopt;
    if (!file) continue;
    Font& font = opened.try_emplace(i, file->path, file->index).first->second;
    if (font.isOpen()) return &font;
  }
  return nullptr;
}

// How much of each pixel a glyph covers, rows from the top.
struct Ink {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cover;
  // The top left corner on the surface that it was cut from.
  int left = 0;
  int top = 0;

  std::uint8_t& at(int x, int y) { return cover[static_cast<std::size_t>(y * width + x)]; }
};

Ink blankInk(int left, int top, int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height)), left, top};
}

// Blending in sRGB makes thin light strokes look grey; fuller edges make up for it.
std::uint8_t strengthen(int cover) { return static_cast<std::uint8_t>(cover + cover * (255 - cover) / 400); }

// Cuts the inked box out of an ARGB surface.
Ink cutOut(const Surface& surface) {
  const auto alpha = [&](int x, int y) {
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(rowOf(surface, y))[x] >> 24);
  };
  int left = surface->w, top = surface->h, right = 0, bottom = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alpha(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  if (right <= left) return {};
  Ink ink = blankInk(left, top, right - left, bottom - top);
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) ink.at(x, y) = strengthen(alpha(left + x, top + y));
  }
  return ink;
}

// Stamps the ink at every point of a disc with a soft rim.
Ink widen(Ink ink, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Ink wide = blankInk(ink.left - reach, ink.top - reach, ink.width + 2 * reach, ink.height + 2 * reach);
  for (int dy = 0; dy <= 2 * reach; ++dy) {
    for (int dx = 0; dx <= 2 * reach; ++dx) {
      const int strength =
          static_cast<int>(256 * std::clamp(radius + 1 - Vec2(dx - reach, dy - reach).length(), 0.f, 1.f));
      for (int y = 0; strength > 0 && y < ink.height; ++y) {
        const std::uint8_t* stamp = &ink.at(0, y);
        std::uint8_t* row = &wide.at(dx, y + dy);
        std::transform(stamp, stamp + ink.width, row, row, [strength](std::uint8_t cover, std::uint8_t before) {
          return std::max(before, static_cast<std::uint8_t>(cover * strength >> 8));
        });
      }
    }
  }
  return wide;
}

}  // namespace

std::shared_ptr<Font> Font::named(const std::string& family) {
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  if (const auto found = fonts.find(family); found != fonts.end()) return found->second;

  const auto file = family.empty() ? std::nullopt : closestInstalled(family);
  if (family != kGameFamily && !(file && file->isFamilyAskedFor)) return fonts[family] = named(kGameFamily);
  auto font = file && TTF_Init() == 0 ? std::make_shared<Font>(file->path, file->index) : nullptr;
  if (!font || !font->isOpen()) {
    Log::fault("Cannot open the font {}", family);
    font = nullptr;
  }
  return fonts[family] = font;
}

Font::Font(const std::string& file, int index)
    : mMeasuring(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index)),
      mDrawing(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index)) {
  if (mMeasuring) TTF_SetFontHinting(mMeasuring.get(), TTF_HINTING_NONE);
  if (mDrawing) TTF_SetFontHinting(mDrawing.get(), TTF_HINTING_LIGHT);
}

bool Font::provides(char32_t code) const { return TTF_GlyphIsProvided32(mMeasuring.get(), code) != 0; }

Font& Font::faceFor(char32_t code) {
  const auto [entry, isNew] = mFaces.try_emplace(code, this);
  if (isNew && !provides(code)) {
    if (Font* fallback = fallbackFor(code)) entry->second = fallback;
  }
  return *entry->second;
}

float Font::advance(char32_t code) {
  // The game lines up stacked labels by putting two blanks in place of a half-width character.
  if (code == ' ') return 0.25f;
  if (code == kIdeographicSpace) return 1;
  const auto [entry, isNew] = mAdvances.try_emplace(code);
  if (isNew) {
    int pixels = 0;
    TTF_GlyphMetrics32(faceFor(code).mMeasuring.get(), code, nullptr, nullptr, nullptr, nullptr, &pixels);
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
  }
  return entry->second;
}

float Font::ascent() const { return static_cast<float>(TTF_FontAscent(mMeasuring.get())) / kMeasuringSize; }

float Font::lineHeight() const { return static_cast<float>(TTF_FontHeight(mMeasuring.get())) / kMeasuringSize; }

Font::Picture Font::picture(char32_t code, int pixelSize, int spread, const std::function<bool()>& mayRasterise) {
  if (Font& face = faceFor(code); &face != this) return face.picture(code, pixelSize, spread, mayRasterise);
  const std::tuple key(code, spread, pixelSize);
  if (const auto found = mPictures.find(key); found != mPictures.end()) return found->second;
  if (!mLost.contains(key) && !mayRasterise()) return standIn(code, pixelSize, spread);
  const Picture made = rasterise(code, pixelSize, spread);
  return mPictures[key] = made;
}

Font::Picture Font::standIn(char32_t code, int pixelSize, int spread) const {
  Picture nearest;
  for (auto other = mPictures.lower_bound({code, 0, 0}); other != mPictures.end(); ++other) {
    const auto [otherCode, otherSpread, otherSize] = other->first;
    if (otherCode != code) break;
    if ((otherSpread > 0) != (spread > 0)) continue;
    if (!nearest.texture || std::abs(otherSize - pixelSize) < std::abs(nearest.pixelSize - pixelSize))
      nearest = other->second;
  }
  return nearest;
}

Font::Picture Font::rasterise(char32_t code, int pixelSize, int spread) {
  if (std::exchange(mDrawingSize, pixelSize) != pixelSize) TTF_SetFontSize(mDrawing.get(), pixelSize);
  const Surface surface(TTF_RenderGlyph32_Blended(mDrawing.get(), code, {255, 255, 255, 255}));
  Ink ink = surface ? cutOut(surface) : Ink();
  if (ink.cover.empty()) return {};
  if (spread > 0) ink = widen(std::move(ink), static_cast<float>(spread) / 2);
  // A clear pixel all round keeps the neighbours out when the picture is filtered.
  if (std::max(ink.width, ink.height) + 2 > kPageSide) return {};
  const Rect source = allot(ink.width + 2, ink.height + 2);
  Image& page = mPages.back()->edit(static_cast<int>(source.y), static_cast<int>(source.height));
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      std::fill_n(page.at(static_cast<int>(source.x) + 1 + x, static_cast<int>(source.y) + 1 + y), 4, ink.at(x, y));
    }
  }

  // The surface starts at the pen and the ascent, or further out where the glyph sticks out.
  int leftmost = 0, highest = 0;
  TTF_GlyphMetrics32(mDrawing.get(), code, &leftmost, nullptr, nullptr, &highest, nullptr);
  const int baseline = std::max(highest, TTF_FontAscent(mDrawing.get()));
  return {mPages.back().get(),
          source,
          {std::min(leftmost, 0) + ink.left - 1, baseline - ink.top - ink.height - 1},
          pixelSize};
}

Rect Font::allot(int width, int height) {
  if (mShelfX + width > kPageSide) {
    mShelfY += std::exchange(mShelfHeight, 0);
    mShelfX = 0;
  }
  if (mPages.empty() || mShelfY + height > kPageSide) {
    const std::int64_t frame = Director::get().frame();
    if (std::abs(frame - mStartFrame) < kFramesToFill)
      mPageLimit = std::clamp(2 * mPages.size(), mPageLimit, kMostPages);
    if (mPages.size() >= std::max(mPageLimit, kUsualPages)) {
      mStartFrame = frame;
      // Starts over. The frame being drawn may still point at the old pages.
      for (auto& page : std::exchange(mPages, {})) Director::get().releaseLater(std::move(page));
      mLost = std::exchange(mPictures, {});
    }
    mPages.push_back(std::make_shared<Texture>(Image(kPageSide, kPageSide)));
    mShelfX = mShelfY = mShelfHeight = 0;
  }
  mShelfHeight = std::max(mShelfHeight, height);
  return {std::exchange(mShelfX, mShelfX + width), mShelfY, width, height};
}

}  // namespace velk
