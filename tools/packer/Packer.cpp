/*
 * Lets the steps add their jobs to one plan, then brings the pack folder in line with it. A
 * problem in planning ends the run before the pack is touched, whereas a job that fails later is
 * reported while the others go on. `Update` reads the manifest, removes stale outputs, makes the
 * jobs that are due on several threads and writes the manifest last.
 */
#include "packer/Packer.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "packer/Plan.h"
#include "packer/Steps.h"
#include "platform/base/Assets.h"

namespace velk::packer {
namespace {

using Step = void (*)(Plan&);
constexpr Step kSteps[] = {
    planCopies, planTables, planSheets, planArmatures, planParticles, planSounds, planLayouts,
};

std::size_t hashOf(const std::string& text) { return std::hash<std::string>{}(text); }

// Brings the pack's folder in line with a plan. The manifest remembers the input that each file was made from.
class Update {
 public:
  explicit Update(const Options& options) : mOptions(options), mVersion(hashOf(options.version)) {}

  Report run(const std::vector<Job>& jobs) {
    readManifest();
    removeStale(jobs);
    for (const Job& job : jobs) {
      if (!isCurrent(job)) mDue.push_back(&job);
    }
    makeDue();
    writeManifest();
    // The workers finish in no fixed order, so sorting keeps the report the same from run to run.
    std::ranges::sort(mReport.problems);
    return mReport;
  }

 private:
  static constexpr const char* kManifest = ".manifest";

  std::string pathOf(const std::string& output) const { return mOptions.packDir + "/" + output; }
  // The version goes into each stamp: an input hash of 12 gives 9 with version hash 5 and 10 with
  // 6, so a new version matches no old stamp.
  std::size_t stampOf(const Job& job) const { return hashOf(job.input) ^ mVersion; }

  void readManifest() {
    std::istringstream lines(Assets::readFile(pathOf(kManifest)).value_or(""));
    std::size_t stamp = 0;
    // The name is the rest of the line, so it may contain spaces. Without a manifest there are no
    // stamps, and every job is due.
    for (std::string output; lines >> stamp >> std::ws && std::getline(lines, output);) mStamps[output] = stamp;
  }

  void writeManifest() {
    std::string text;
    for (const auto& [output, stamp] : mStamps) text += fmt::format("{} {}\n", stamp, output);
    if (!Assets::writeFile(pathOf(kManifest), text)) mReport.problems.push_back(mOptions.packDir + ": not writable");
  }

  // Only what the manifest lists is ever removed, so a mistyped pack folder loses nothing.
  void removeStale(const std::vector<Job>& jobs) {
    std::set<std::string> wanted;
    for (const Job& job : jobs) wanted.insert(job.outputs.begin(), job.outputs.end());
    std::erase_if(mStamps, [&](const auto& entry) {
      if (wanted.contains(entry.first)) return false;
      std::error_code gone;
      // Counts 1 only if a file was really there to remove.
      mReport.removed += std::filesystem::remove(pathOf(entry.first), gone);
      return true;
    });
  }

  // A job makes its outputs together, so one that is missing or has another stamp makes the whole
  // job due.
  bool isCurrent(const Job& job) const {
    const std::size_t stamp = stampOf(job);
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
      const auto known = mStamps.find(output);
      return known != mStamps.end() && known->second == stamp && std::filesystem::exists(pathOf(output));
    });
  }

  void makeDue() {
    // Hands each index to one worker. It is declared before the threads, which are joined when
    // `workers` is destroyed, so it outlives them, and the manifest is written after the last
    // `record`.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        for (std::size_t i = next++; i < mDue.size(); i = next++) record(*mDue[i], make(*mDue[i]));
      });
    }
  }

  std::optional<Failure> make(const Job& job) const {
    const Result<Files> files = job.make();
    if (!files) return files.error();
    for (std::size_t i = 0; i < job.outputs.size(); ++i) {
      const std::string path = pathOf(job.outputs[i]);
      if (!Assets::writeFile(path, files->at(i))) return failure("cannot write {}", path);
    }
    return std::nullopt;
  }

  void record(const Job& job, const std::optional<Failure>& failed) {
    // Guards the stamps, the report and the count. The progress call is made under it too, so a
    // slow callback holds up the other workers.
    const std::lock_guard lock(mMutex);
    if (failed) {
      mReport.problems.push_back(fmt::format("{}: {}: {}", job.source, job.outputs.front(), failed->what));
    } else {
      // Only a job that succeeded gets new stamps. After a failure the old ones stay, so a changed
      // input is still due next time.
      for (const std::string& output : job.outputs) mStamps[output] = stampOf(job);
      mReport.made += static_cast<int>(job.outputs.size());
    }
    if (mOptions.progress) mOptions.progress(++mDone, static_cast<int>(mDue.size()));
  }

  const Options& mOptions;
  const std::size_t mVersion;
  // Points into the vector given to `run`, which must not change until the workers have ended.
  std::vector<const Job*> mDue;
  std::mutex mMutex;
  std::map<std::string, std::size_t> mStamps;
  Report mReport;
  int mDone = 0;
};

}  // namespace

Report pack(const Options& options) {
  if (!std::filesystem::is_directory(options.sourceDir)) return {.problems = {options.sourceDir + ": no such folder"}};
  Plan plan(options.sourceDir);
  // All steps run even after a problem, so one run reports the mistakes of every kind of source.
  for (const Step step : kSteps) step(plan);
  if (!plan.problems().empty()) return {.problems = plan.problems()};
  return Update(options).run(plan.jobs());
}

}  // namespace velk::packer
