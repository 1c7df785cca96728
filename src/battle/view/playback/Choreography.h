// How each skill is acted out, and what it sounds like.
#pragma once

#include <string_view>

namespace velk {

enum class Family {
  Plain,   // no playback of its own: the blows simply land
  Strike,  // runs to one target and attacks
  Rush,    // runs to one target and casts
  Chain,   // runs to two targets in turn and casts at each
  Leap,    // casts while it leaps at one target
  DoubleLeap,
  Cast,       // stays and casts at one target
  CastAll,    // stays and casts at every target
  CloseCast,  // stays and attacks from afar
  Clone,      // stays while its clones strike
};

struct Choreography {
  Family family = Family::Plain;
  // Played as the attack or the cast begins; empty for none.
  std::string_view sound;
  bool screenEffect = false;
};

Choreography choreographyOf(int skill);

// Played where the blow lands; empty for none.
std::string_view hitSoundOf(int skill);

}  // namespace velk
