// What the benchmarks ask of the operating system: other processes, and how much memory this one holds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Runs `work` in a copy of this process, which must not have opened a window yet. Exits if the copy fails.
std::vector<double> inFreshProcess(const std::function<std::vector<double>()>& work);

struct Launch {
  double milliseconds;
  double peakMegabytes;
};

// Starts a program of the build, waits until its standard error has said `cue`, and ends it. Exits if it never does.
Launch launchUntil(const std::string& program, std::vector<std::string> arguments, std::string_view cue);
// The yardstick of the start-up and memory figures: a window with a GL context and nothing in it.
Launch launchBareWindow();

double residentMegabytes();
double peakMegabytes();
double peakMegabytes(int process);

}  // namespace velk
