/*
 * Thin wrappers over the shared audio engine; playVoice silences all running effects, clicks
 * included, even when the line has no voice file.
 */
#include "core/Sounds.h"

#include "platform/engine/audio/Audio.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

void playClick() { Audio::playEffect(kClickSound); }

void playVoice(std::string_view sound) {
  Audio::stopAllEffects();
  if (isSoundFile(sound)) Audio::playEffect(sound);
}

void setDefaultVolumes() {
  Audio::setMusicVolume(0.4f);
  Audio::setEffectsVolume(1);
}

void endAudio() {
  Audio::stopMusic();
  Audio::stopAllEffects();
  Audio::end();
}

}  // namespace velk
