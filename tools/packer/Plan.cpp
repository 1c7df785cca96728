/*
 * Finds and reads the sources for the packer's steps, and collects their jobs and problems. `fail`
 * only takes a note, so a step can go on and report more than one mistake. `add` sees to it that
 * each output has one source and lies inside the pack.
 */
#include "packer/Plan.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Assets.h"

namespace velk::packer {

namespace fs = std::filesystem;

std::vector<std::string> Plan::sources(std::string_view folder, std::string_view suffix) const {
  std::vector<std::string> found;
  std::error_code absent;
  // With the error code, a folder that does not exist gives no files instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(mSourceDir) / folder, absent)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) {
      found.push_back(entry.path().lexically_relative(mSourceDir).generic_string());
    }
  }
  // Directories are listed in no fixed order, and the order of jobs follows from this one.
  std::ranges::sort(found);
  return found;
}

bool Plan::exists(const std::string& source) const {
  std::error_code absent;
  return fs::is_regular_file(fs::path(mSourceDir) / source, absent);
}

std::string Plan::read(const std::string& source) {
  auto bytes = Assets::readFile(mSourceDir + "/" + source);
  if (!bytes) fail(source, "cannot be read");
  return bytes.value_or("");
}

Json Plan::readJson(const std::string& source) {
  std::string error;
  Json document = Json::parseRelaxed(read(source), &error);
  if (!error.empty()) fail(source, error);
  return document;
}

void Plan::add(Job job) {
  for (const std::string& output : job.outputs) {
    // Two dots are refused anywhere, so "a..b.png" fails as well as "../a.png".
    if (output.empty() || output.starts_with('/') || output.find("..") != std::string::npos) {
      return fail(job.source, fmt::format("\"{}\" is not a path inside the pack", output));
    }
    const auto [first, isNew] = mSourceOfOutput.emplace(output, job.source);
    if (!isNew) return fail(job.source, fmt::format("{} is already defined in {}", output, first->second));
  }
  mJobs.push_back(std::move(job));
}

void Plan::add(const std::string& source, const std::string& output, std::string bytes) {
  // The bytes are both input and output, so the job is due exactly when they change or the pack
  // lacks them.
  add({source, {output}, bytes, [bytes] { return Files{bytes}; }});
}

void Plan::fail(const std::string& source, const std::string& what) { mProblems.push_back(source + ": " + what); }

}  // namespace velk::packer
