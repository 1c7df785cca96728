// The entry point of every test program.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/Log.h"

namespace {

// The game plays on past a missing file, widget or key; a test does not. One that expects a fault takes it itself.
class FailOnFault : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& fault : velk::Log::takeFaults()) ADD_FAILURE() << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);
  return RUN_ALL_TESTS();
}
