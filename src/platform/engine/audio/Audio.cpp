/*
 * Passes sound requests to a single mixer, opened by the first request that needs it, and keeps
 * beside it what must outlive it: the volumes, the name of the music and a log of what was asked
 * for. The log is filled before the file or the device is looked at, so it reads the same on a
 * silent machine. Calls that only stop, pause or unload do not open the device.
 */
#include "platform/engine/audio/Audio.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/audio/Mixer.h"

namespace velk::Audio {
namespace {

constexpr std::size_t kPlayedKept = 256;

struct State {
  bool deviceEnabled = false;
  std::unique_ptr<Mixer> mixer;
  std::string music;
  float musicVolume = 1;
  float effectsVolume = 1;
  std::deque<std::string> played;
} state;

void applyVolumes() {
  if (state.mixer) state.mixer->setVolumes(state.musicVolume, state.effectsVolume);
}

// Null when sound is off or the device does not open. A failure also turns sound off, so it is not
// tried again until enableDevice(true).
Mixer* openMixer() {
  if (state.deviceEnabled && !state.mixer) {
    state.mixer = Mixer::open();
    state.deviceEnabled = state.mixer != nullptr;
    if (!state.mixer) Log::info("No sound device: the game is silent");
    // Volumes set while there was no mixer reach the new one here.
    applyVolumes();
  }
  return state.mixer.get();
}

bool found(std::string_view path) {
  const bool exists = Assets::exists(path);
  if (!exists) Log::fault("Missing sound: {}", path);
  return exists;
}

void record(std::string_view path) {
  if (state.played.size() == kPlayedKept) state.played.pop_front();
  state.played.emplace_back(path);
}

void setMusicPaused(bool paused) {
  if (state.mixer) state.mixer->setMusicPaused(paused);
}

}  // namespace

void enableDevice(bool enabled) {
  state.deviceEnabled = enabled;
  if (!enabled) state.mixer.reset();
}

void playMusic(std::string_view path, bool loop) {
  // Copied first, as `path` may view the string that music() returns, which stopMusic() clears.
  std::string next(path);
  stopMusic();
  record(next);
  if (!found(next)) return;
  state.music = std::move(next);
  if (Mixer* mixer = openMixer()) mixer->playMusic(state.music, loop);
}

void stopMusic() {
  state.music.clear();
  if (state.mixer) state.mixer->stopMusic();
  setMusicPaused(false);
}

void pauseMusic() { setMusicPaused(true); }

void resumeMusic() { setMusicPaused(false); }

const std::string& music() { return state.music; }

void playEffect(std::string_view path) {
  record(path);
  if (found(path) && openMixer()) state.mixer->playEffect(std::string(path));
}

void stopAllEffects() {
  if (state.mixer) state.mixer->stopAllEffects();
}

void preloadEffect(std::string_view path) {
  if (found(path) && openMixer()) state.mixer->loadEffect(std::string(path));
}

void unloadEffect(std::string_view path) {
  if (state.mixer) state.mixer->unloadEffect(std::string(path));
}

void setMusicVolume(float volume) {
  state.musicVolume = std::clamp(volume, 0.f, 1.f);
  applyVolumes();
}

void setEffectsVolume(float volume) {
  state.effectsVolume = std::clamp(volume, 0.f, 1.f);
  applyVolumes();
}

void end() {
  stopMusic();
  state.mixer.reset();
}

std::vector<std::string> takePlayed() {
  const auto played = std::exchange(state.played, {});
  return {played.begin(), played.end()};
}

}  // namespace velk::Audio
