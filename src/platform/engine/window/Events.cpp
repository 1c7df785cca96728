/*
 * Reads SDL's event queue once per pump and passes the events on as touches, keys and text in
 * design coordinates. Minimising and restoring switch the background state, which cancels the
 * touch and calls the lifecycle functions. After the events, pump matches SDL's text input to the
 * input's focus, so a focus change made by an event takes effect in the same round.
 */
#include "platform/engine/window/Events.h"

#include <utility>

#include "platform/engine/input/Input.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Director.h"

namespace velk {
namespace {

constexpr int kBackgroundWaitMs = 250;

Input& input() { return Director::get().input(); }

}  // namespace

Events::Events(SDL_Window& window, const Window::Lifecycle& lifecycle) : mWindow(window), mLifecycle(lifecycle) {}

void Events::pump() {
  // With a null event SDL leaves what arrived in the queue for the loop below. The timeout lets
  // the caller's loop check regularly whether the director has ended.
  if (mInBackground) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  followTextFocus();
}

void Events::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Director::get().end();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_KEYDOWN: return handleKey(event.key);
    case SDL_MOUSEMOTION: return input().touchMove(toDesign(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 point = toDesign(event.button.x, event.button.y);
      // A press on the bars beside the picture starts no touch. Moves and releases pass from
      // anywhere, so a drag that leaves the picture still ends.
      if (event.button.button == SDL_BUTTON_LEFT && Rect({}, kDesignSize).contains(point)) input().touchDown(point);
      return;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input().touchUp(toDesign(event.button.x, event.button.y));
      return;
    // Committed text ends the composition, and so does an empty edit; until then handleKey drops
    // keys.
    case SDL_TEXTINPUT: mComposing = false; return input().type(event.text.text);
    case SDL_TEXTEDITING: mComposing = event.edit.text[0] != '\0'; return input().compose(event.edit.text);
    default: return;
  }
}

void Events::handleKey(const SDL_KeyboardEvent& key) {
  // The input method has the keys while it composes.
  if (mComposing) return;
  // Tested before the repeat check, so that holding the key goes on deleting.
  if (key.keysym.sym == SDLK_BACKSPACE) return input().press(Key::Backspace);
  if (key.repeat) return;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return input().press(Key::Back);
    case SDLK_F1:
    case SDLK_MENU: return input().press(Key::Menu);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return input().press(Key::Enter);
    default: return;
  }
}

void Events::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return setInBackground(false);
    default: return;
  }
}

void Events::setInBackground(bool background) {
  // Restoring can bring several of these events, and just the first one changes the state and
  // notifies.
  if (std::exchange(mInBackground, background) == background) return;
  if (background) input().touchCancel();
  const auto& notify = background ? mLifecycle.enterBackground : mLifecycle.enterForeground;
  if (notify) notify();
}

void Events::followTextFocus() {
  const bool wanted = input().focus() != nullptr;
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  mComposing = false;
  if (!wanted) return SDL_StopTextInput();
  // Clipped to the design area first, so a field partly off the picture gives a box within it.
  const Rect area = designToWindow().apply(input().focusArea().intersection({{}, kDesignSize}));
  const SDL_Rect box{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                     static_cast<int>(area.height)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&box);
}

Transform Events::designToWindow() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(&mWindow, &width, &height);
  const Rect box = letterbox({width, height});
  // Design y 0 lies at the bottom of the box. With a window 600 high and a box at y 50 that is 500
  // high, it lands at 550, and the design's top edge at 550 - 500 = 50.
  return Transform::of({box.x, static_cast<float>(height) - box.y}, 0,
                       {box.width / kDesignSize.width, -box.height / kDesignSize.height});
}

}  // namespace velk
