/*
 * Advances the engine by whole frames and feeds it input between them, with seconds converted to a
 * number of frames. Most calls return the stage, so that a test can chain them. Pictures come from
 * one hidden window, which is opened when first needed.
 */
#include "support/stage/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/render/Pixels.h"
#include "platform/engine/window/Window.h"

namespace velk {
namespace {

constexpr int kRestFrames = 12;

Input& input() { return Director::get().input(); }

int framesIn(float seconds) { return static_cast<int>(std::ceil(seconds * kFramesPerSecond - 0.01f)); }

// The director and the audio settings belong to the whole process, so what one test leaves would
// otherwise reach the next.
void resetEngine() {
  Director::get().reset();
  Audio::end();
  Audio::setMusicVolume(1);
  Audio::setEffectsVolume(1);
  Audio::takePlayed();
}

Window* offscreenWindow() {
  // Kept to the end: unloading the GL driver would make all that it still holds look leaked.
  static Window* const window = Window::open({.size = kDesignSize, .hidden = true}).release();
  return window;
}

}  // namespace

Stage::Stage() {
  resetEngine();
  Director::get().runScene(Node::create());
}

Stage::~Stage() { resetEngine(); }

Stage& Stage::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (mBeforeFrame) mBeforeFrame();
    Director::get().step();
    if (mAfterFrame) mAfterFrame();
  }
  return *this;
}

Stage& Stage::wait(float seconds) { return step(framesIn(seconds)); }

// The condition is tested before the first frame and once more after the last. With 3 frames
// allowed that is up to 4 tests, and none is spent if it holds already.
bool Stage::waitUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = framesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    step();
  }
  return true;
}

Stage& Stage::touchDown(Vec2 point) {
  input().touchDown(point);
  return *this;
}

Stage& Stage::touchMove(Vec2 point) {
  input().touchMove(point);
  return *this;
}

Stage& Stage::touchUp(Vec2 point) {
  input().touchUp(point);
  return *this;
}

Stage& Stage::type(std::string_view utf8) {
  input().type(utf8);
  return *this;
}

Stage& Stage::press(Key key) {
  input().press(key);
  return *this;
}

Stage& Stage::tap(Vec2 point) { return touchDown(point).step().touchUp(point).step(); }

// From 0 to 100 in 10 frames, the loop moves to 10, 20 and so on up to 90. The last move goes to
// `to` itself, free of rounding, and the finger stays there for the rest.
Stage& Stage::drag(Vec2 from, Vec2 to, int frames) {
  touchDown(from).step();
  for (int i = 1; i < frames; ++i)
    touchMove(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames)).step();
  return touchMove(to).step(kRestFrames).touchUp(to).step();
}

Image Stage::capture(Size pixels) {
  if (Window* window = offscreenWindow()) return window->capture(pixels);
  Log::fault("No offscreen GL context");
  // A picture of one pixel lets the test go on, as `colorAt` clamps to it.
  return {1, 1};
}

// Takes a whole picture for each call; to look at several points, capture once and use `colorAt`.
Color Stage::pixel(Vec2 point) { return colorAt(capture(), point); }

Stage& Stage::screenshot(const std::string& name, Size pixels) {
  const std::string file = VELK_SHOTS_DIR "/" + name + ".png";
  if (!Pixels::savePng(capture(pixels), file)) Log::fault("Cannot write {}", file);
  return *this;
}

// Image rows run from the top, so in a picture 640 high, y = 0 reads row 639. Points outside give
// the nearest edge pixel.
Color colorAt(const Image& image, Vec2 point) {
  const int x = std::clamp(static_cast<int>(point.x), 0, image.width - 1);
  const int y = std::clamp(static_cast<int>(point.y), 0, image.height - 1);
  const std::uint8_t* rgba = image.at(x, image.height - 1 - y);
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace velk
