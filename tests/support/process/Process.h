// Another program, started by a test and never outliving it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class Process {
 public:
  // Generous, for a sanitizer on a busy machine. Only a failing test waits this long.
  static constexpr double kPatience = 120;

  static bool isInstalled(const std::string& program);

  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  ~Process();

  // All that it has written so far, to standard output and error.
  std::string output() const;
  // The rest of the first whole line that contains `start`. Empty when the time is up or the program has ended.
  std::optional<std::string> waitForLine(std::string_view start, double seconds = kPatience);

  bool isRunning();
  int id() const { return mId; }
  // Both give the exit status, or 128 plus the signal that ended it.
  int wait();
  int stop(int signal);

 private:
  void reap(int options);

  std::string mLog;
  int mId = 0;
  std::optional<int> mStatus;
};

}  // namespace velk
