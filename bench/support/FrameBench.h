// Times the director's frames against the reference frame, so that a figure means the same on any machine.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/window/Window.h"
#include "support/ReferenceFrame.h"

namespace velk {

// Of the design size, and with sound. The program exits if there is no GL.
std::unique_ptr<Window> openHiddenWindow();
// Waits for the frame's last pixel.
void finishDrawing();

// Prints one `name value` line.
void report(std::string_view name, double value);
// The same for what a figure is made of, only when VELK_BENCH_DETAILS is set.
void detail(std::string_view name, double value);

double median(std::vector<double> values);
double percentile99(std::vector<double> values);

// Clocks, in milliseconds.
double wallTime();
double threadTime();
// The wall clock as it would run with the machine to ourselves: this thread's processor time, and that of the others
// (a software renderer's) spread over the cores.
double undisturbedTime();

class FrameBench {
 public:
  // Median milliseconds a frame.
  struct Times {
    double frame;
    double reference;

    double ratio() const { return frame / reference; }
  };

  explicit FrameBench(double (*clock)() = wallTime);

  // A frame is `step` and the drawing of the running scene. Frames and reference frames take turns, so that whatever
  // else the machine does slows both alike.
  Times measure(const std::function<void()>& step, int frames = 600);

  // Milliseconds for one of each, until its last pixel is drawn.
  double timeFrame(const std::function<void()>& step);
  double timeReference();
  // False if the last frame went without something that is streamed.
  bool wasComplete() const { return mComplete; }

 private:
  double (*mClock)();
  std::unique_ptr<Window> mWindow;
  ReferenceFrame mReference;
  bool mComplete = true;
};

}  // namespace velk
