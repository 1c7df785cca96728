// The log. Safe to call from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <vector>

namespace velk::Log {

enum class Level { Debug, Info, Error };
using Sink = std::function<void(Level, const std::string&)>;

// Debug lines are off by default.
void setDebug(bool on);
bool debugOn();

// Lines go to the sink in place of standard error; an empty sink restores that.
void setSink(Sink sink);

void write(Level level, const std::string& line);
void writeFault(const std::string& line);

// The faults reported since the last call. A test that leaves any behind fails.
std::vector<std::string> takeFaults();

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  if (debugOn()) write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Something that should be there is missing or malformed (a file, a widget, a key) and the game goes on without it.
// Each line is logged once.
template <class... Args>
void fault(fmt::format_string<Args...> format, Args&&... args) {
  writeFault(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace velk::Log
