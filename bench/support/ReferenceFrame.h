// The yardstick of every frame figure: one full-screen quad and 400 moving 48-point quads drawn by a bare GL loop.
#pragma once

#include <vector>

#include "platform/engine/render/Texture.h"

namespace velk {

// It needs a current GL context of the design size.
class ReferenceFrame {
 public:
  static constexpr int kSprites = 400;
  static constexpr int kSpriteSide = 48;

  static Image backdrop();
  static Image sprite();
  static Vec2 spriteCenter(int index, int frame);

  ReferenceFrame();
  void draw();

 private:
  void addQuad(const Rect& rect);

  unsigned mProgram;
  unsigned mBackdrop;
  unsigned mSprite;
  unsigned mBuffer = 0;
  std::vector<float> mVertices;
  int mFrame = 0;
};

}  // namespace velk
