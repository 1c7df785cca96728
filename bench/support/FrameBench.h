// Times the director's frames against the reference frame, so that a figure means the same on any machine.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/window/Window.h"
#include "support/ReferenceFrame.h"

namespace velk {

// Prints one `name value` line.
void report(std::string_view name, double value);

class FrameBench {
 public:
  // Median milliseconds a frame.
  struct Times {
    double frame;
    double reference;

    double ratio() const { return frame / reference; }
  };

  // Opens a hidden window; the program exits if there is no GL.
  FrameBench();

  // A frame is `step` and the drawing of the running scene. Frames and reference frames take turns, so that whatever
  // else the machine does slows both alike.
  Times measure(const std::function<void()>& step, int frames = 600);

 private:
  std::unique_ptr<Window> mWindow;
  ReferenceFrame mReference;
};

}  // namespace velk
