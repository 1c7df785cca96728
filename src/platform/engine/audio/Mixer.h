// The open sound device and the sounds loaded for it. Only the engine's own code includes this.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/render/Surface.h"

namespace velk {

// The paths are those of files that the pack has.
class Mixer {
 public:
  // Null when there is no sound device.
  static std::unique_ptr<Mixer> open();
  ~Mixer();

  void playMusic(const std::string& path, bool loop);
  void stopMusic();
  void setMusicPaused(bool paused);

  Mix_Chunk* loadEffect(const std::string& path);
  void unloadEffect(const std::string& path);
  void playEffect(const std::string& path);
  void stopAllEffects();

  void setVolumes(float music, float effects);

 private:
  Mixer() = default;

  // Once the decoded effects have grown large, forgets all that are not playing.
  void trimEffects();

  Owned<Mix_Music, Mix_FreeMusic> mMusic;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> mEffects;
};

}  // namespace velk
