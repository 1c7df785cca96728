// The program's settings: from flags, else a file, else the environment, else the defaults.
#pragma once

#include <string>
#include <variant>

#include "net/NetSettings.h"
#include "platform/host/Desktop.h"

namespace velk {

struct Settings {
  NetSettings net;
  // False once a host is named.
  bool wantsLocalServer = true;
  std::string account = DesktopSdk::kDefaultAccount;
  // Empty means the default folder.
  std::string dataDir;
  std::string assetsDir;
  bool debug = false;
};

// After printing the help or an error, the status to exit with in place of the settings.
std::variant<Settings, int> readSettings(int argc, const char* const* argv);

}  // namespace velk
