// Draws hours of play in seconds, and holds the memory that a player's window would: pictures, glyphs and sounds.
#pragma once

#include <memory>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/window/Window.h"

namespace velk {

class Screen {
 public:
  Screen();

  // Call after every frame. Most are left out, and most of the rest fill only a thumbnail, from full-size pictures.
  void show();

 private:
  std::unique_ptr<Window> mWindow;
  Renderer mRenderer;
  DrawList mList;
  int mFrame = 0;
};

}  // namespace velk
