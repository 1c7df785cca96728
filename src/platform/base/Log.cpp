#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

namespace velk::Log {
namespace {

// A peer can make up any number of different faults; past this many they are no longer reported.
constexpr std::size_t kMaxFaults = 2000;

std::atomic<bool> gDebug = false;
std::mutex gMutex;
Sink gSink;
std::set<std::string> gFaults;

}  // namespace

void setDebug(bool on) { gDebug = on; }

bool debugOn() { return gDebug; }

void setSink(Sink sink) {
  std::lock_guard lock(gMutex);
  gSink = std::move(sink);
}

void write(Level level, const std::string& line) {
  std::lock_guard lock(gMutex);
  if (gSink) {
    gSink(level, line);
  } else {
    std::fputs(("velk: " + line + "\n").c_str(), stderr);
  }
}

void writeFault(const std::string& line) {
  {
    std::lock_guard lock(gMutex);
    if (gFaults.size() >= kMaxFaults || !gFaults.insert(line).second) return;
  }
  write(Level::Error, line);
}

std::vector<std::string> takeFaults() {
  std::lock_guard lock(gMutex);
  std::vector<std::string> faults(gFaults.begin(), gFaults.end());
  gFaults.clear();
  return faults;
}

}  // namespace velk::Log
