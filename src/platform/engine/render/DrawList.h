// One frame as quads in drawing order, grouped into batches. Making it needs no GL context.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/render/Paint.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/Geometry.h"

namespace velk {

// Where and how a node draws: its local space mapped to the screen, and its colour with its opacity as alpha.
struct DrawState {
  Transform transform;
  Color color;
  Paint paint;
  // It may be left out of a few frames while its pictures and glyphs are fetched.
  bool streamed = false;
};

class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  // As many as 16-bit indices reach.
  static constexpr int kMaxBatchQuads = 16384;

  // Consecutive quads that one GL call draws.
  struct Batch {
    const Texture* texture;
    Paint paint;
    std::optional<Rect> clip;
    int firstQuad;
    int quads;
    // Every quad is drawn so small that plain filtering would skip pixels of the texture.
    bool minified;
    bool streamed;
    // One of the quads lies over the whole screen at full strength.
    bool fillsScreen = false;
  };

  // A smooth frame goes without what is streamed and would make it late.
  enum class Pace { Complete, Smooth };

  // Empties the list for a display with `density` pixels to the point.
  void reset(float density = 1, Pace pace = Pace::Complete);
  float density() const { return mDensity; }

  // Asked before a new glyph is rasterised. After a refusal the frame is incomplete.
  bool affordsGlyph(const DrawState& state);
  bool isComplete() const { return mComplete; }

  // Draws the `source` pixels of a texture, counted from its top left corner, into `target` in local space.
  // A target of negative width or height is mirrored. The texture must live until the list is drawn.
  void quad(const Texture& texture, const Rect& source, const Rect& target, const DrawState& state);
  // The same with the caps kept at their size and the middle stretched.
  void nineSlice(const Texture& texture, const Insets& caps, const Rect& target, const DrawState& state);
  // A flat rectangle of the state's colour.
  void fill(const Rect& target, const DrawState& state);

  // Until the matching pop, nothing shows outside this screen rectangle. Clips nest.
  void pushClip(const Rect& screen);
  void popClip();

  // Four vertices a quad: bottom left, bottom right, top left, top right.
  const std::vector<Vertex>& vertices() const { return mVertices; }
  const std::vector<Batch>& batches() const { return mBatches; }

 private:
  Batch& batchFor(const Texture& texture, const DrawState& state);

  std::vector<Vertex> mVertices;
  std::vector<Batch> mBatches;
  std::vector<Rect> mClips;
  float mDensity = 1;
  Pace mPace = Pace::Complete;
  int mGlyphsLeft = 0;
  bool mComplete = true;
};

}  // namespace velk
