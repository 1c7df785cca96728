// The entry point of every test program.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"

namespace {

// The game plays on past a missing file, widget or key; a test does not. One that expects a fault takes it itself.
class FailOnFault : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& fault : velk::Log::takeFaults()) ADD_FAILURE() << fault;
  }
};

// Keeps the tests, and the programs that they start, away from the user's saves and from other tests' files.
class OwnFolder : public testing::Environment {
  void SetUp() override {
    mFolder = std::filesystem::temp_directory_path() / "velk-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(mFolder.data())) << "Cannot make " << mFolder;
    mFolder += '/';
    setenv("TEST_TMPDIR", mFolder.c_str(), 1);
    setenv("VELK_DATA_DIR", mFolder.c_str(), 1);
    velk::Assets::setWritableDir(mFolder);
  }

  void TearDown() override { std::filesystem::remove_all(mFolder); }

  std::string mFolder;
};

}  // namespace

int main(int argc, char** argv) {
  for (const char* setting : {"VELK_CONFIG", "VELK_HOST", "VELK_PORT", "VELK_ACCOUNT", "VELK_ASSETS"})
    unsetenv(setting);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::AddGlobalTestEnvironment(new OwnFolder);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);
  return RUN_ALL_TESTS();
}
