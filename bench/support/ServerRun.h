// A real game server process for the benchmarks that load it over TCP, with a save folder of its own.
#pragma once

#include <fmt/core.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "localserver/ServerOptions.h"
#include "support/process/Process.h"

namespace velk {

class ServerRun {
 public:
  // Starts `program` on a free loopback port. Exits if the server does not start.
  ServerRun(const std::string& program, const std::string& name)
      : mFolder(std::filesystem::temp_directory_path() / fmt::format("velk-{}-bench-XXXXXX", name)) {
    if (!mkdtemp(mFolder.data())) std::exit(EXIT_FAILURE);
    mProcess.emplace(std::vector<std::string>{program, "--port", "0", "--data-dir", mFolder});
    const std::optional<std::string> port = mProcess->waitForLine(fmt::format("listening on {}:", server::kLoopback));
    if (!port) {
      fmt::print(stderr, "The server did not start:\n{}\n", mProcess->output());
      std::exit(EXIT_FAILURE);
    }
    mPort = std::stoi(*port);
  }
  ServerRun(const ServerRun&) = delete;
  // The server ends before its folder goes.
  ~ServerRun() {
    mProcess.reset();
    std::filesystem::remove_all(mFolder);
  }

  int port() const { return mPort; }
  int id() const { return mProcess->id(); }
  // All that the server has written so far.
  std::string output() const { return mProcess->output(); }

 private:
  std::string mFolder;
  std::optional<Process> mProcess;
  int mPort = 0;
};

}  // namespace velk
