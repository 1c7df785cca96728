/*
 * Opens an SDL window with an OpenGL ES 2 context and runs the game in it. Each round of the loop
 * waits for the frame's time, pumps events, advances the director, draws its scene and swaps.
 * Drawing goes from the director into the draw list held in State, and from there to the renderer.
 * Window and capture share that list, which is rebuilt for the size asked for.
 */
#include "platform/engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/render/Heap.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Surface.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/window/Events.h"

namespace velk {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr Size kSmallestWindow = kDesignSize * 0.25f;

// Remembers whether the start worked, so that a failed one is not matched by a quit.
struct Video {
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ~Video() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Holds the loop to the frame rate, whether or not the display's refresh does.
class Pacer {
 public:
  // Sleeps until the next frame is due and gives the seconds since the last.
  double wait() {
    // After a stall the schedule is at most one frame behind, so lost frames are not made up in a
    // burst. With 16 ms frames, a last due time of 0 and a call at 100, the due time becomes 84,
    // then 100, and at 116 the loop sleeps again.
    mDue = std::max(mDue + kFrame, Clock::now() - kFrame);
    std::this_thread::sleep_until(mDue);
    const auto now = Clock::now();
    // The first call counts from the construction of the Pacer. At 60 frames a second, a measured
    // 15.2 ms is within a tenth of 16.7 ms and is given as 16.7.
    const double seconds = std::chrono::duration<double>(now - std::exchange(mLast, now)).count();
    // Jitter would otherwise give one frame no step and the next two.
    return std::abs(seconds - kFrameSeconds) < kFrameSeconds / 10 ? kFrameSeconds : seconds;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / kFramesPerSecond};

  Clock::time_point mLast = Clock::now();
  Clock::time_point mDue = mLast;
};

// With no display SDL falls back by itself to drivers that show nothing.
bool showsNothingUnasked() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Uses the first display. One with 1920 by 1040 usable leaves 1728 by 936, into which the design's
// shape is fitted. If SDL cannot tell, the design size serves.
Size sizeForDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize;
  return letterbox(Size(usable.w, usable.h) * kShareOfDisplay).size();
}

SDL_Window* createWindow(const Window::Options& options) {
  // SDL reads these attributes when it creates the window and the context, so they have to come
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Size size = options.size == Size() ? sizeForDisplay() : options.size;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
}

}  // namespace

// Members are destroyed in reverse order, and this order relies on it: the renderer goes while its
// context exists, then the context, the window and last the video subsystem.
struct Window::State {
  const DrawList& listFor(Size pixels, DrawList::Pace pace) {
    // The scale is pixels per design point: a box 1200 pixels high for a design 800 high gives
    // 1.5.
    list.reset(letterbox(pixels).height / kDesignSize.height, pace);
    Director::get().draw(list);
    return list;
  }

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
  std::optional<Renderer> renderer;
  DrawList list;
};

std::unique_ptr<Window> Window::open(const Options& options) {
  Heap::keepFreedMemory();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A hidden window has no loop that would hear of Ctrl-C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.hidden ? "1" : "0");
  // Wayland cannot work without this folder, and its library would say so on standard error.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
  // This starts the video subsystem, where SDL picks its driver, so the hints above must be set by
  // now.
  auto state = std::make_unique<State>();
  // The order matters: without a started subsystem SDL has no driver name, and showsNothingUnasked
  // would build a string_view from null. A hidden window may run on a driver that shows nothing.
  if (!state->video.started || (showsNothingUnasked() && !options.hidden)) {
    Log::error("Cannot open a window: there is no display");
    return nullptr;
  }
  // If the window fails, the context stays empty too, so one check covers both and SDL_GetError
  // tells the cause.
  state->window.reset(createWindow(options));
  if (state->window) state->context.reset(SDL_GL_CreateContext(state->window.get()));
  if (!state->context) {
    Log::error("Cannot open a window with OpenGL ES 2: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(state->window.get(), static_cast<int>(kSmallestWindow.width),
                           static_cast<int>(kSmallestWindow.height));
  SDL_GL_SetSwapInterval(1);
  // Comes after the context, which SDL makes current on creation.
  state->renderer.emplace();
  if (!options.hidden) Audio::enableDevice();
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : mState(std::move(state)) {}

// The body runs before mState is destroyed, so the sound stops while the window still exists.
Window::~Window() { Audio::enableDevice(false); }

void Window::run(const Lifecycle& lifecycle) {
  Director& director = Director::get();
  Events events(*mState->window, lifecycle);
  Pacer pacer;
  while (!director.hasEnded()) {
    // Measured before the background check, so time in the background is dropped round by round
    // and the scene does not leap ahead on return.
    const double seconds = pacer.wait();
    events.pump();
    if (events.inBackground()) continue;
    director.advance(seconds);
    draw();
    SDL_GL_SwapWindow(mState->window.get());
  }
}

bool Window::draw() {
  int width = 0, height = 0;
  // Pixels, not window units: on a high-density display the two differ.
  SDL_GL_GetDrawableSize(mState->window.get(), &width, &height);
  mState->renderer->draw(mState->listFor({width, height}, DrawList::Pace::Smooth), {width, height});
  // A statement of its own, because behind the && it would be skipped after an incomplete draw.
  const bool warmingUp = mState->renderer->warmUp();
  return mState->renderer->wasComplete() && !warmingUp;
}

Image Window::capture(Size pixels) {
  return mState->renderer->capture(mState->listFor(pixels, DrawList::Pace::Complete), pixels);
}

}  // namespace velk
