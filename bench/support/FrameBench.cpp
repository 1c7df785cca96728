#include "support/FrameBench.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace velk {
namespace {

std::unique_ptr<Window> openOrExit() {
  auto window = Window::open({.size = kDesignSize, .hidden = true});
  if (!window) std::exit(EXIT_FAILURE);
  return window;
}

double millisecondsToDraw(const std::function<void()>& frame) {
  const auto start = std::chrono::steady_clock::now();
  frame();
  // Reading a pixel waits for the whole frame on every driver.
  std::uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace

void report(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }

FrameBench::FrameBench() : mWindow(openOrExit()) {}

FrameBench::Times FrameBench::measure(const std::function<void()>& step, int frames) {
  std::vector<double> own, reference;
  for (int i = 0; i < frames; ++i) {
    reference.push_back(millisecondsToDraw([this] { mReference.draw(); }));
    own.push_back(millisecondsToDraw([&] {
      step();
      mWindow->draw();
    }));
  }
  return {median(own), median(reference)};
}

}  // namespace velk
