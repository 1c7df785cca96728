// Draws a draw list with OpenGL ES 2. It needs a current context for as long as it lives.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/render/DrawList.h"

namespace velk {

// Where the design area lies on a surface: whole, as large as fits and centred, on whole pixels.
Rect letterbox(Size surface);

class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Clears the bound surface to black and draws the list, letterboxed.
  void draw(const DrawList& list, Size surface);
  // The same into a picture.
  Image capture(const DrawList& list, Size surface);
  // Call after each draw. Drivers compile a shader anew for each way of using it, on first use; this tries the usual
  // ways out, one a call, before they are needed. False once there are none left.
  bool warmUp();
  // False if the last frame left pictures or glyphs for later.
  bool wasComplete() const { return mComplete; }

 private:
  struct Draw {
    const DrawList::Batch* batch;
    unsigned texture;
    Rect bounds;
  };

  void gatherDraws(const DrawList& list);
  void schedule(const Draw& draw);

  std::array<unsigned, 3> mPrograms{};
  unsigned mVertexBuffer = 0;
  unsigned mIndexBuffer = 0;
  std::unique_ptr<class Uploader> mUploader;
  // The frame's batches that have their texture and are not covered, in the order of drawing.
  std::vector<Draw> mDraws;
  bool mComplete = true;
  std::size_t mWarmUps = 0;
};

}  // namespace velk
