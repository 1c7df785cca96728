// The desktop window and its main loop. The mouse is the finger, Escape the back key and F1 the menu key.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/render/Texture.h"

namespace velk {

class Window {
 public:
  struct Options {
    std::string title;
    // Empty: as large as suits the display.
    Size size;
    bool hidden = false;
  };

  // Minimising the window and bringing it back.
  struct Lifecycle {
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
  };

  // A window that is shown also turns sound on. Without a display or without GL: null, and one line in the log that
  // says so.
  static std::unique_ptr<Window> open(const Options& options);
  ~Window();

  // Plays the director's scene until the window is closed or the director ends.
  void run(const Lifecycle& lifecycle);

  // Draws the director's scene into the window without showing it yet. False if something streamed is still missing.
  bool draw();
  // The scene as a window of that many pixels would show it.
  Image capture(Size pixels = kDesignSize);

 private:
  struct State;

  explicit Window(std::unique_ptr<State> state);

  std::unique_ptr<State> mState;
};

}  // namespace velk
