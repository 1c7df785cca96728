// The engine without a window, stepped by the test: frames, a finger, keys and screenshots.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/input/Input.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/Director.h"

namespace velk {

// One at a time. It starts from a reset engine with an empty running scene and leaves a reset engine behind.
class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  Node& scene() const { return *Director::get().scene(); }
  template <class T, class... Order>
  Handle<T> add(std::shared_ptr<T> node, Order... zAndTag) {
    return scene().add(std::move(node), zAndTag...);
  }

  // Runs before every frame: the place to move a clock or to pump a server.
  void beforeEachFrame(std::function<void()> hook) { mBeforeFrame = std::move(hook); }
  // Runs after every frame: the place to draw it.
  void afterEachFrame(std::function<void()> hook) { mAfterFrame = std::move(hook); }

  Stage& step(int frames = 1);
  Stage& wait(float seconds);
  // Steps until the condition holds; false if it still does not after `seconds`.
  bool waitUntil(const std::function<bool()>& condition, float seconds = 10);

  // These take no time.
  Stage& touchDown(Vec2 point);
  Stage& touchMove(Vec2 point);
  Stage& touchUp(Vec2 point);
  Stage& type(std::string_view utf8);
  Stage& press(Key key);

  // Down, a frame, up, a frame.
  Stage& tap(Vec2 point);
  // Moves over `frames` frames and rests before it lets go, so that nothing glides on.
  Stage& drag(Vec2 from, Vec2 to, int frames = 10);

  // The first of these makes the process's offscreen GL context.
  Image capture(Size pixels = kDesignSize);
  Color pixel(Vec2 point);
  // Writes build/shots/NAME.png.
  Stage& screenshot(const std::string& name, Size pixels = kDesignSize);

 private:
  std::function<void()> mBeforeFrame;
  std::function<void()> mAfterFrame;
};

// The colour at a point counted from the picture's bottom left corner.
Color colorAt(const Image& image, Vec2 point);

}  // namespace velk
