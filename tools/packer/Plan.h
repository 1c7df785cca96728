// What the pack is to hold: the steps read the sources and add one job for each file or group of files.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packer/Result.h"
#include "platform/base/Json.h"

namespace velk::packer {

// The bytes of a job's outputs, in their order.
using Files = std::vector<std::string>;

struct Job {
  std::string source;
  std::vector<std::string> outputs;
  // Everything that the outputs depend on. The job is skipped while this stays the same.
  std::string input;
  // Runs on any thread, after the step that added it has returned.
  std::function<Result<Files>()> make;
};

// Sources are named relative to the source folder, outputs relative to the pack.
class Plan {
 public:
  explicit Plan(std::string sourceDir) : mSourceDir(std::move(sourceDir)) {}

  // The files in and under `folder` whose names end in `suffix`, sorted.
  std::vector<std::string> sources(std::string_view folder, std::string_view suffix = "") const;
  bool exists(const std::string& source) const;
  // An unreadable source is a problem and reads as empty.
  std::string read(const std::string& source);
  // It may have comments and trailing commas. A malformed source is a problem and reads as null.
  Json readJson(const std::string& source);

  void add(Job job);
  // For an output so cheap to make that the step has its bytes already.
  void add(const std::string& source, const std::string& output, std::string bytes);
  void fail(const std::string& source, const std::string& what);

  const std::vector<Job>& jobs() const { return mJobs; }
  const std::vector<std::string>& problems() const { return mProblems; }

 private:
  std::string mSourceDir;
  std::vector<Job> mJobs;
  std::map<std::string, std::string> mSourceOfOutput;
  std::vector<std::string> mProblems;
};

}  // namespace velk::packer
