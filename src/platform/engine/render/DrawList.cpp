/*
 * Turns a frame's drawing calls into plain vertices and batches. Nine-slices and flat fills both
 * end up in quad, which transforms the corners, drops what the current clip hides, asks batchFor
 * for a batch and appends four vertices. The order matters: batchFor takes a new batch's first
 * quad from the vertex count, so it must run before the vertices go in. Batches refer to the
 * vertices by quad number, so reset empties both together.
 */
#include "platform/engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velk {
namespace {

constexpr Rect kScreen({}, kDesignSize);
// Screen pixels to a texture pixel below which a quad counts as minified.
constexpr float kMinifiedScale = 0.45f;
// The frame in which a lot of text turns up has had a layout to build as well.
constexpr int kGlyphsAtFirst = 4;
constexpr int kGlyphsWhileBehind = 16;

// Texture pixels are multiplied by their alpha too, so the product of the two in the shader is
// again what the blend factors expect.
Color premultiplied(Color color) { return color.a == 255 ? color : color * Color(color.a, color.a, color.a); }

float lengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }

// The four edges of the three slices along one axis; the caps shrink when they do not fit.
std::array<float, 4> sliceEdges(float start, float length, float firstCap, float lastCap) {
  const float caps = firstCap + lastCap;
  // Caps of 30 and 10 in a length of 20 give a fit of 0.5 and edges at 0, 15, 15 and 20; nineSlice
  // then skips the empty middle.
  const float fit = caps > length ? length / caps : 1;
  return {start, start + firstCap * fit, start + length - lastCap * fit, start + length};
}

// Caps that leave at least a pixel of the picture between them.
std::array<float, 2> usableCaps(float first, float last, float side) {
  // The side must be at least 1, or the clamp's limits would cross. With a side of 10, caps of 8
  // and 5 become 8 and 1.
  first = std::clamp(first, 0.f, side - 1);
  return {first, std::clamp(last, 0.f, side - 1 - first)};
}

}  // namespace

void DrawList::reset(float density, Pace pace) {
  mVertices.clear();
  mBatches.clear();
  mClips.clear();
  mDensity = density;
  mPace = pace;
  // This reads how the previous frame ended, so it has to come before the flag is set again for
  // the new one.
  mGlyphsLeft = mComplete ? kGlyphsAtFirst : kGlyphsWhileBehind;
  mComplete = true;
}

bool DrawList::affordsGlyph(const DrawState& state) {
  // The count goes down for glyphs that may not be refused as well, so they use up the allowance
  // of the streamed ones.
  if (--mGlyphsLeft >= 0 || !state.streamed || mPace == Pace::Complete) return true;
  mComplete = false;
  return false;
}

void DrawList::quad(const Texture& texture, const Rect& source, const Rect& target, const DrawState& state) {
  if (state.color.a == 0 || texture.empty()) return;
  const Transform& t = state.transform;
  const Vec2 a = t.apply(target.origin());
  const Vec2 b = t.apply(Vec2(target.right(), target.y));
  const Vec2 c = t.apply(Vec2(target.x, target.top()));
  const Vec2 d = t.apply(Vec2(target.right(), target.top()));

  const Rect& view = mClips.empty() ? kScreen : mClips.back();
  // The extremes of all four corners are needed, as a rotation or a mirrored target can put any
  // corner outermost.
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
  // Leaving before batchFor keeps an unseen quad from opening a batch or splitting a run of alike
  // ones.
  if (!(right > view.x && left < view.right() && top > view.y && bottom < view.top()) || view.empty()) return;

  Batch& batch = batchFor(texture, state);
  ++batch.quads;
  if (left <= 0 && bottom <= 0 && right >= kScreen.width && top >= kScreen.height) {
    // A turned quad's bounding box can cover the screen while its corners leave parts of it bare.
    const bool upright = t.b == 0 && t.c == 0;
    batch.fillsScreen |= upright && view == kScreen && state.color.a == 255 && state.paint.blend == kBlendNormal;
  }
  // At a density of 2, a source 100 pixels wide has its limit at 100 * 0.45 / 2 = 22.5 points,
  // which is 45 screen pixels.
  const Size least = source.size() * (kMinifiedScale / mDensity);
  const bool minified =
      lengthSquared(b - a) < least.width * least.width && lengthSquared(c - a) < least.height * least.height;
  // One small bone must not soften a whole character.
  batch.minified = minified && (batch.minified || batch.quads == 1);

  const float u0 = source.x / texture.size().width;
  const float u1 = source.right() / texture.size().width;
  const float v0 = source.y / texture.size().height;
  const float v1 = source.top() / texture.size().height;
  const Color color = premultiplied(state.color);
  mVertices.insert(mVertices.end(),
                   {{a, {u0, v1}, color}, {b, {u1, v1}, color}, {c, {u0, v0}, color}, {d, {u1, v0}, color}});
}

void DrawList::nineSlice(const Texture& texture, const Insets& caps, const Rect& target, const DrawState& state) {
  if (texture.empty() || target.empty()) return;
  const auto [width, height] = texture.size();
  const auto [left, right] = usableCaps(caps.left, caps.right, width);
  const auto [top, bottom] = usableCaps(caps.top, caps.bottom, height);
  const auto us = sliceEdges(0, width, left, right);
  const auto vs = sliceEdges(0, height, bottom, top);
  const auto xs = sliceEdges(target.x, target.width, left, right);
  const auto ys = sliceEdges(target.y, target.height, bottom, top);

  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect slice(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
      // Slices run from the bottom up but source rows count from the top. With a height of 30 and
      // a bottom cap of 10, row 0 reads from 30 - 10 = 20.
      const Rect source(us[column], height - vs[row + 1], us[column + 1] - us[column], vs[row + 1] - vs[row]);
      if (!slice.empty()) quad(texture, source, slice, state);
    }
  }
}

void DrawList::fill(const Rect& target, const DrawState& state) {
  quad(Texture::white(), Texture::white().bounds(), target, state);
}

void DrawList::pushClip(const Rect& screen) {
  // Each entry is already cut to the ones below it, so looking at the last one is enough.
  mClips.push_back(screen.intersection(mClips.empty() ? kScreen : mClips.back()));
}

// Needs a clip on the stack: popping an empty vector is undefined.
void DrawList::popClip() { mClips.pop_back(); }

DrawList::Batch& DrawList::batchFor(const Texture& texture, const DrawState& state) {
  const Paint& paint = state.paint;
  const auto clip = mClips.empty() ? std::nullopt : std::optional(mClips.back());
  if (!mBatches.empty()) {
    Batch& last = mBatches.back();
    // Looking no further back than the last batch keeps the drawing order.
    if (last.texture == &texture && last.paint == paint && last.clip == clip && last.quads < kMaxBatchQuads)
      return last;
  }
  const bool streamed = state.streamed && mPace == Pace::Smooth;
  return mBatches.emplace_back(
      Batch{&texture, paint, clip, static_cast<int>(mVertices.size() / 4), 0, false, streamed});
}

}  // namespace velk
