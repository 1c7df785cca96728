/*
 * Checks how readSettings merges flags, a config file and the environment, and that it gives an
 * exit code instead of settings when one is bad.
 */
#include "app/Settings.h"

#include <gmock/gmock.h>

#include "platform/base/Assets.h"

namespace velk {
namespace {

std::variant<Settings, int> read(std::vector<const char*> arguments) {
  // The first argument is the program's name, which every command line starts with.
  arguments.insert(arguments.begin(), "velk");
  return readSettings(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Settings, ComeFromFlagsFileAndEnvironmentAndANamedHostTurnsTheLocalServerOff) {
  EXPECT_TRUE(std::get<Settings>(read({})).wantsLocalServer);

  // The process id keeps parallel runs from sharing a file.
  const std::string file = testing::TempDir() + "velk-settings-" + std::to_string(getpid());
  Assets::writeFile(file, "host = game.example\nport = 9000\n");
  setenv("VELK_PASSWORD_INFIX", "abc", 1);
  const auto settings = std::get<Settings>(read({"--config", file.c_str(), "--port", "9001"}));
  unsetenv("VELK_PASSWORD_INFIX");
  std::remove(file.c_str());

  EXPECT_EQ(settings.net.loginHost, "game.example");
  // The file says 9000, so the flag wins.
  EXPECT_EQ(settings.net.loginPort, 9001);
  EXPECT_EQ(settings.net.passwordInfix, "abc");
  EXPECT_FALSE(settings.wantsLocalServer);
}

TEST(Settings, ABadOneStopsTheProgram) {
  // A port ends at 65535.
  EXPECT_NE(std::get<int>(read({"--port", "70000"})), 0);
  EXPECT_NE(std::get<int>(read({"--config", "/no/such/file"})), 0);
}

}  // namespace
}  // namespace velk
