// Turns the asset sources into the pack.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velk::packer {

struct Options {
  std::string sourceDir;
  std::string packDir;
  // Stands for the packer's own code: when it changes, everything is made again.
  std::string version;
  // Called after each job, one call at a time.
  std::function<void(int done, int total)> progress;
};

struct Report {
  int made = 0;
  int removed = 0;
  // Each starts with the name of the source file.
  std::vector<std::string> problems;
};

Report pack(const Options& options);

}  // namespace velk::packer
