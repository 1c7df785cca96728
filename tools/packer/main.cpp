// velk-packer SOURCES PACK
#include <fmt/core.h>

#include <cstdio>

#include "packer/Packer.h"
#include "platform/base/Assets.h"

namespace {

// One line for each tenth of a long run reads as well in a log as on a terminal.
void showProgress(int done, int total) {
  constexpr int kLongRun = 100;
  if (total >= kLongRun && done * 10 / total != (done - 1) * 10 / total) {
    fmt::print(stderr, "Packing assets: {} of {}\n", done, total);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: velk-packer SOURCES PACK\n");
    return 2;
  }
  const auto report = velk::packer::pack({.sourceDir = argv[1],
                                          .packDir = argv[2],
                                          .version = velk::Assets::readFile("/proc/self/exe").value_or(""),
                                          .progress = showProgress});
  for (const std::string& problem : report.problems) fmt::print(stderr, "error: {}\n", problem);
  if (report.made + report.removed > 0) fmt::print("Asset pack: {} made, {} removed\n", report.made, report.removed);
  return report.problems.empty() ? 0 : 1;
}
