#include "platform/engine/audio/Mixer.h"

#include <SDL.h>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"

namespace velk {
namespace {

// The format of the pack's sounds, so that loading one neither converts nor swells it.
constexpr int kSampleRate = 22050;
constexpr int kMono = 1;
constexpr int kBufferSamples = 512;
constexpr int kChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kFirstFreeChannel = -1;
constexpr int kEndless = -1;
// Some 45 seconds of decoded sound: all that a fight of twelve plays, or it would decode them over and over.
constexpr std::size_t kEffectBytesKept = 2 << 20;

std::string fileOf(const std::string& path) { return Assets::fullPath(path).value_or(""); }

// The file is closed here, as the mixer would leave open one that it does not recognise.
Mix_Chunk* decodeEffect(const std::string& path) {
  const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(fileOf(path).c_str(), "rb"));
  return file ? Mix_LoadWAV_RW(file.get(), /*freesrc=*/0) : nullptr;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kMono, kBufferSamples, /*device=*/nullptr,
                          /*allowed_changes=*/0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
  mMusic.reset();
  mEffects.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop) {
  mMusic.reset(Mix_LoadMUS(fileOf(path).c_str()));
  if (!mMusic) return Log::fault("Malformed sound: {}", path);
  Mix_PlayMusic(mMusic.get(), loop ? kEndless : 1);
}

void Mixer::stopMusic() { mMusic.reset(); }

void Mixer::setMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Mixer::trimEffects() {
  std::size_t bytes = 0;
  for (const auto& [path, effect] : mEffects) bytes += effect ? effect->alen : 0;
  if (bytes <= kEffectBytesKept) return;
  std::erase_if(mEffects, [](const auto& entry) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry.second.get()) return false;
    }
    return true;
  });
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
  if (!mEffects.contains(path)) trimEffects();
  const auto [entry, isNew] = mEffects.try_emplace(path);
  if (isNew) entry->second.reset(decodeEffect(path));
  if (!entry->second) Log::fault("Malformed sound: {}", path);
  return entry->second.get();
}

void Mixer::unloadEffect(const std::string& path) { mEffects.erase(path); }

void Mixer::playEffect(const std::string& path) {
  if (Mix_Chunk* effect = loadEffect(path)) Mix_PlayChannel(kFirstFreeChannel, effect, /*loops=*/0);
}

void Mixer::stopAllEffects() { Mix_HaltChannel(kEveryChannel); }

void Mixer::setVolumes(float music, float effects) {
  Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
  Mix_Volume(kEveryChannel, static_cast<int>(effects * MIX_MAX_VOLUME));
}

}  // namespace velk
