// Background music and sound effects. Without a sound device the game is silent and nothing fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk::Audio {

// Lets sound reach the device, which opens when something is first played. The window does so; tests stay headless.
void enableDevice(bool enabled = true);

// A missing or malformed file is a fault.
void playMusic(std::string_view path, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
// The music that is playing or paused; empty when there is none.
const std::string& music();

void playEffect(std::string_view path);
void stopAllEffects();
// An effect is loaded when it is first played; these do it sooner and undo it.
void preloadEffect(std::string_view path);
void unloadEffect(std::string_view path);

// From 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

// Stops everything, frees what was loaded and closes the device; playing again opens it again.
void end();

// The last effects and music played since the previous call, oldest first.
std::vector<std::string> takePlayed();

}  // namespace velk::Audio
