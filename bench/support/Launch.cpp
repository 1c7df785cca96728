/*
 * Forks children and listens to them through a pipe. `inFreshProcess` gets raw doubles back that
 * way, while `launchUntil` turns the child into another program whose standard error is the pipe.
 * Memory figures are read from the process's status under /proc. Failures noticed in the parent
 * end the whole benchmark through `fail`.
 */
#include "support/Launch.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "support/FrameBench.h"

namespace velk {
namespace {

[[noreturn]] void fail(const std::string& why) {
  fmt::print(stderr, "{}\n", why);
  std::exit(EXIT_FAILURE);
}

// The destructor closes only the pipe. Whoever makes a child must also call `endsWell` or `stop`,
// as these are what reap the process.
class Child {
 public:
  // `body` runs in the child with the pipe to write to, and says whether it succeeded.
  explicit Child(const std::function<bool(int pipe)>& body) {
    int ends[2];
    if (pipe(ends) != 0 || (mId = fork()) < 0) fail("Cannot start a process");
    // `_exit` leaves out the exit handlers and output buffers that fork copied from the parent,
    // which would otherwise run or be printed twice.
    if (mId == 0) _exit(body(ends[1]) ? EXIT_SUCCESS : EXIT_FAILURE);
    // While the parent held its own writing end, `read` would never report the end of the child's
    // output.
    close(ends[1]);
    mPipe = ends[0];
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { close(mPipe); }

  // False once the child has no more to say.
  bool readMore(std::string& said) const {
    char bytes[4096];
    const ssize_t count = read(mPipe, bytes, sizeof bytes);
    if (count > 0) said.append(bytes, static_cast<std::size_t>(count));
    return count > 0;
  }

  bool endsWell() const {
    int status = 0;
    return waitpid(mId, &status, 0) == mId && status == 0;
  }

  void stop() const {
    kill(mId, SIGKILL);
    waitpid(mId, nullptr, 0);
  }

  pid_t id() const { return mId; }

 private:
  pid_t mId = 0;
  int mPipe = -1;
};

double statusMegabytes(pid_t process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // A line such as "VmRSS:   20480 kB" gives 20480 / 1024 = 20; `stod` skips the blanks and
    // stops before the unit.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  fail(fmt::format("Process {} has no {}", process, field));
}

}  // namespace

std::vector<double> inFreshProcess(const std::function<std::vector<double>()>& work) {
  const Child child([&](int pipe) {
    const std::vector<double> values = work();
    const std::size_t size = values.size() * sizeof(double);
    return write(pipe, values.data(), size) == static_cast<ssize_t>(size);
  });
  std::string bytes;
  while (child.readMore(bytes)) continue;
  // Waiting comes after reading to the end, since a child with more to write than the pipe holds
  // blocks until it is drained.
  if (!child.endsWell()) fail("A measurement failed");
  std::vector<double> values(bytes.size() / sizeof(double));
  std::memcpy(values.data(), bytes.data(), bytes.size());
  return values;
}

Launch launchUntil(const std::string& program, std::vector<std::string> arguments, std::string_view cue) {
  std::string file = VELK_PROGRAMS_DIR "/" + program;
  std::vector<char*> argv{file.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const double start = wallTime();
  const Child child([&](int pipe) { return dup2(pipe, STDERR_FILENO) >= 0 && execv(argv[0], argv.data()) == 0; });
  // The search covers all the text so far, so a cue split between two reads is still found.
  for (std::string said; said.find(cue) == said.npos;) {
    if (!child.readMore(said)) fail(fmt::format("{} ended without saying \"{}\"\n{}", program, cue, said));
  }
  // Braces evaluate from left to right, so the time is taken before /proc is read. The child must
  // still be running here, because an ended process has no peak to show.
  const Launch launch{wallTime() - start, statusMegabytes(child.id(), "VmHWM:")};
  child.stop();
  return launch;
}

Launch launchBareWindow() { return launchUntil("bare-window", {}, "shown"); }

double residentMegabytes() { return statusMegabytes(getpid(), "VmRSS:"); }

double peakMegabytes() { return peakMegabytes(getpid()); }

double peakMegabytes(int process) { return statusMegabytes(process, "VmHWM:"); }

}  // namespace velk
