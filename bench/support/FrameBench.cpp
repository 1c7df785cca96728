/*
 * Times frames drawn into a hidden window, and stops the clock only after a pixel has been read
 * back. `measure` alternates the reference frame with the running scene and reduces each series to
 * its median. One clock function, chosen at construction, times both kinds, so their ratio
 * compares like with like.
 */
#include "support/FrameBench.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

double read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

double wallTime() { return read(CLOCK_MONOTONIC); }

double threadTime() { return read(CLOCK_THREAD_CPUTIME_ID); }

double undisturbedTime() {
  // The core count may be reported as 0 when it is unknown; the floor of 1 keeps the division
  // below valid.
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const double own = threadTime();
  // With 10 ms on this thread, 50 ms for the whole process and 8 cores, this gives 10 + 40 / 8 =
  // 15 ms.
  return own + (read(CLOCK_PROCESS_CPUTIME_ID) - own) / cores;
}

std::unique_ptr<Window> openHiddenWindow() {
  auto window = Window::open({.size = kDesignSize, .hidden = true});
  if (!window) std::exit(EXIT_FAILURE);
  Audio::enableDevice();
  return window;
}

// Reading a pixel waits for the whole frame on every driver.
void finishDrawing() {
  std::uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void report(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }

void detail(std::string_view name, double value) {
  if (std::getenv("VELK_BENCH_DETAILS")) fmt::print(stderr, "  {} {:.3f}\n", name, value);
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  // Takes the upper of the two middle values when the count is even: 600 values give index 300.
  // There must be at least one.
  return values[values.size() / 2];
}

double percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  // For 600 values the index is 599 * 99 / 100 = 593.
  return values[(values.size() - 1) * 99 / 100];
}

FrameBench::FrameBench(double (*clock)()) : mClock(clock), mWindow(openHiddenWindow()) {}

FrameBench::Times FrameBench::measure(const std::function<void()>& step, int frames) {
  std::vector<double> own, reference;
  for (int i = 0; i < frames; ++i) {
    reference.push_back(timeReference());
    own.push_back(timeFrame(step));
  }
  return {median(own), median(reference)};
}

double FrameBench::timeFrame(const std::function<void()>& step) {
  const double start = mClock();
  step();
  mComplete = mWindow->draw();
  finishDrawing();
  return mClock() - start;
}

double FrameBench::timeReference() {
  const double start = mClock();
  mReference.draw();
  finishDrawing();
  return mClock() - start;
}

}  // namespace velk
