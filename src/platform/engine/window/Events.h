// Turns the window system's events into the game's input. Only the engine's own code includes this.
#pragma once

#include <SDL.h>

#include "platform/engine/window/Window.h"

namespace velk {

class Events {
 public:
  Events(SDL_Window& window, const Window::Lifecycle& lifecycle);

  // Handles all that is waiting; in the background it first sleeps until something happens.
  void pump();
  bool inBackground() const { return mInBackground; }

 private:
  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleWindow(const SDL_WindowEvent& event);
  void setInBackground(bool background);
  void followTextFocus();
  // From design points to the window's own, whose y goes down.
  Transform designToWindow() const;
  Vec2 toDesign(int x, int y) const { return designToWindow().inverse().apply(Vec2(x, y)); }

  SDL_Window& mWindow;
  const Window::Lifecycle& mLifecycle;
  bool mInBackground = false;
  bool mComposing = false;
};

}  // namespace velk
