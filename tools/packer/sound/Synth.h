// A small synthesiser: voices of sine partials and filtered noise, mixed to one channel.
#pragma once

#include <vector>

namespace velk::packer {

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

// Times are in seconds, pitches in hertz.
struct Note {
  double start = 0;
  double length = 0;
  double pitch = 0;
};

struct Partial {
  double ratio = 1;
  double gain = 1;
};

// An instrument and what it plays. docs/sound.md explains the numbers.
struct Voice {
  std::vector<Note> notes;
  std::vector<Partial> partials;
  double gain = 1;
  double attack = 0.003;
  double hold = 0;
  double decay = 0.3;
  double damping = 0;
  double slide = 1;
  double vibrato = 0;
  double tremolo = 0;
  double wobble = 5;
  double noise = 0;
  double focus = 2;
};

struct Score {
  std::vector<Voice> voices;
  double reverb = 0.1;
  // The loudest tenth of a second, in decibels below full scale.
  double level = -20;
  // When positive, the length of a loop: whatever rings on past it is heard at the start.
  double loop = 0;
};

Samples synthesise(const Score& score);

}  // namespace velk::packer
