#include "support/process/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/Assets.h"

namespace velk {
namespace {

constexpr int kCannotStart = 127;
constexpr int kSignalled = 128;

}  // namespace

bool Process::isInstalled(const std::string& program) {
  return Process({"sh", "-c", "command -v \"$0\"", program}).wait() == 0;
}

Process::Process(std::vector<std::string> command) : mLog(testing::TempDir() + "output-XXXXXX") {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const int log = mkostemp(mLog.data(), O_CLOEXEC);
  mId = log < 0 ? -1 : fork();
  if (mId == 0) {
    // Also when the test crashes or is timed out.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    _exit(kCannotStart);
  }
  close(log);
  if (mId < 0) mStatus = kCannotStart;
}

Process::~Process() {
  stop(SIGTERM);
  unlink(mLog.c_str());
}

std::string Process::output() const { return Assets::readFile(mLog).value_or(""); }

std::optional<std::string> Process::waitForLine(std::string_view start, double seconds) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + duration<double>(seconds);
  while (true) {
    const bool isLastLook = !isRunning() || steady_clock::now() > deadline;
    const std::string text = output();
    const std::size_t at = text.find(start);
    if (const std::size_t end = text.find('\n', at); end != text.npos) {
      return text.substr(at, end - at).substr(start.size());
    }
    if (isLastLook) return std::nullopt;
    std::this_thread::sleep_for(5ms);
  }
}

bool Process::isRunning() {
  reap(WNOHANG);
  return !mStatus;
}

int Process::wait() {
  reap(0);
  return mStatus.value_or(kCannotStart);
}

int Process::stop(int signal) {
  if (!mStatus) kill(mId, signal);
  return wait();
}

void Process::reap(int options) {
  int status = 0;
  if (mStatus || waitpid(mId, &status, options) != mId) return;
  mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

}  // namespace velk
