/*
 * Plays good, broken and missing sounds first without a device and then through SDL_mixer.
 * Requests are checked through the record that Audio keeps, failures through the log, and the
 * device's state by asking the mixer itself.
 */
#include "platform/engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "support/stage/ScratchPack.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A thousand samples of 8-bit silence.
const std::string kSilence =
    "RIFF\x0c\x04\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xe8\x03\0\0"s +
    std::string(1000, '\x80');

class Sound : public testing::Test {
 protected:
  Sound() {
    pack.write("quiet.wav", kSilence);
    pack.write("broken.wav", "not a sound");
  }
  // Audio outlives the fixture, so the device is closed here, before the pack goes and the next
  // test starts headless.
  ~Sound() override { Audio::enableDevice(false); }

  ScratchPack pack;
  Stage stage;
};

TEST_F(Sound, HeadlessRecordsWhatIsPlayedAndReportsWhatIsMissing) {
  Audio::playMusic("quiet.wav");
  Audio::playEffect("broken.wav");
  Audio::playEffect("none.wav");
  EXPECT_EQ(Audio::music(), "quiet.wav");
  EXPECT_THAT(Audio::takePlayed(), ElementsAre("quiet.wav", "broken.wav", "none.wav"));
  // Without a device broken.wav is not decoded, so just the missing file is a fault.
  EXPECT_THAT(Log::takeFaults(), ElementsAre(HasSubstr("none.wav")));
}

TEST_F(Sound, TheDeviceOpensAgainAfterItsEndWithTheSameVolume) {
  Audio::enableDevice();
  Audio::setMusicVolume(0.5f);
  Audio::playMusic("quiet.wav");
  Audio::end();
  Audio::playMusic("quiet.wav");
  EXPECT_TRUE(Mix_PlayingMusic());
  // A volume of -1 asks without setting. The half must survive the closing and reopening of the
  // device.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  Audio::playEffect("quiet.wav");
  EXPECT_NE(Mix_GetChunk(0), nullptr);
  Audio::playEffect("broken.wav");
  EXPECT_THAT(Log::takeFaults(), ElementsAre(HasSubstr("broken.wav")));
}

TEST_F(Sound, NoDeviceIsSilence) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  Audio::enableDevice();
  Audio::playMusic("quiet.wav");
  // Put back before the checks, so that later tests find a driver that opens.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(Audio::music(), "quiet.wav");
  // The mixer answers 0 when no device is open.
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace velk
