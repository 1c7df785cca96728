// The uses of sound that every screen shares.
#pragma once

#include <string_view>

namespace velk {

void playClick();

// Tables write "no sound" as any text too short to be a file's name.
inline bool isSoundFile(std::string_view text) { return text.size() > 5; }

// Cuts off the effects that are playing and plays a dialog line's voice, if it has one.
void playVoice(std::string_view sound);

// The music stays well below the effects.
void setDefaultVolumes();

// Stops music and effects and ends the audio engine, as a connection reset or the app's end does.
void endAudio();

}  // namespace velk
