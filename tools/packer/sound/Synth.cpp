/*
 * Renders a Score into mono samples. play() adds each note of each voice into one shared buffer;
 * the whole mix then gets its reverb, is folded to its loop length if it has one, and is brought
 * to its level. One Breath supplies the noise for all notes and starts from the standard's fixed
 * default seed, so a given build makes the same sound from the same score each time.
 */
#include "packer/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace velk::packer {
namespace {

constexpr double kPeakLimit = 0.7;
// Kept a little under half the sample rate, beyond which a tone would fold back as a false lower
// one and the tangent in Breath would blow up.
constexpr double kHighestPitch = kSampleRate * 0.45;
constexpr double kReverbSeconds = 1.2;

size_t samplesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// What to multiply by at each sample so as to fall by 60 dB in `seconds`.
double fallIn(double seconds) { return std::pow(0.001, 1 / (seconds * kSampleRate)); }

// A table, as the music needs tens of millions of sines.
double sine(double turns) {
  // Turns must not be negative, as they are cast to an unsigned index. Whole turns drop out in the
  // remainder: 1.25 turns give 10240, then 2048, a quarter of the table, where the sine is 1.
  constexpr size_t kSteps = 8192;
  static const auto kTable = [] {
    std::array<float, kSteps> table{};
    for (size_t i = 0; i < kSteps; ++i) table[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kSteps));
    return table;
  }();
  return kTable[static_cast<size_t>(turns * kSteps) % kSteps];
}

// White noise through a band-pass filter whose centre may move.
class Breath {
 public:
  // A higher focus makes the band narrower. The two members carry the filter's state between
  // samples, so pitch may change from one call to the next.
  double next(double pitch, double focus) {
    const double white = 2.0 * static_cast<double>(mRandom()) / std::minstd_rand::max() - 1;
    const double g = std::tan(std::numbers::pi * pitch / kSampleRate);
    const double band = (mBand + g * (white - mLow)) / (1 + g * (g + 1 / focus));
    mBand = 2 * band - mBand;
    mLow += 2 * g * band;
    // A narrow band holds less of the noise; this keeps all bands about as loud as a sine.
    return band / std::sqrt(g * focus);
  }

 private:
  std::minstd_rand mRandom;
  double mBand = 0;
  double mLow = 0;
};

// Adds one note to the mix: it rises over the attack, holds until the release, then falls by 60 dB
// over the decay and stops.
void play(const Voice& voice, const Note& note, Breath& breath, Samples& out) {
  const size_t first = samplesIn(note.start);
  // At least one sample, since the rise divides by it.
  const size_t attack = samplesIn(voice.attack) + 1;
  // hold is a share of the note's length, but the release waits for the attack to finish, so short
  // notes still reach full loudness.
  const size_t release = std::max(attack, samplesIn(voice.hold * note.length));
  const size_t count = release + samplesIn(voice.decay);
  out.resize(std::max(out.size(), first + count));

  const double fall = fallIn(voice.decay);
  std::vector<Partial> partials = voice.partials;
  std::vector<double> falls;
  // Higher partials die away sooner, from the note's start and not from its release. With a
  // damping of 1, a ratio of 2 loses 120 dB in the decay time and a ratio of 1 loses 60.
  for (const Partial& partial : partials) falls.push_back(std::pow(fall, voice.damping * partial.ratio));
  // Spreads the slide evenly over the whole note: a slide of 2 ends an octave above where it
  // began.
  const double glide = std::pow(voice.slide, 1.0 / static_cast<double>(count));

  double pitch = note.pitch, phase = 0, gain = voice.gain;
  for (size_t i = 0; i < count; ++i) {
    const double wobble = sine(voice.wobble * static_cast<double>(i) / kSampleRate);
    double sample = voice.noise > 0 ? voice.noise * breath.next(std::min(pitch, kHighestPitch), voice.focus) : 0;
    for (size_t p = 0; p < partials.size(); ++p) {
      // A partial that is too high is left out for this sample but keeps fading, so it returns at
      // the right loudness if the pitch slides down.
      if (pitch * partials[p].ratio < kHighestPitch) sample += partials[p].gain * sine(phase * partials[p].ratio);
      partials[p].gain *= falls[p];
    }
    const double rise = std::min(1.0, static_cast<double>(i) / static_cast<double>(attack));
    out[first + i] += static_cast<float>(sample * gain * rise * rise * (1 + voice.tremolo * wobble));
    if (i >= release) gain *= fall;
    // Adding up the phase step by step keeps the wave unbroken while vibrato and slide change its
    // pitch.
    phase += pitch * (1 + voice.vibrato * wobble) / kSampleRate;
    pitch *= glide;
  }
}

// Echoes of unrelated lengths, each duller every time round.
void addReverb(Samples& samples, double amount) {
  // Makes room for the echoes to die away after the last note.
  samples.resize(samples.size() + samplesIn(kReverbSeconds));
  // Every line is fed from this copy; reading samples instead would feed one line's echoes into
  // the next.
  const Samples dry = samples;
  for (const size_t delay : {653, 811, 977, 1187, 1429, 1733}) {
    // Raised to the delay, the fall per sample becomes the fall per trip round the line, so long
    // and short lines fade at the same rate.
    const double feedback = std::pow(fallIn(kReverbSeconds), delay);
    std::vector<double> line(delay);
    double dull = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // The slot still holds what was stored one delay ago. It is read and smoothed before the new
      // value replaces it.
      double& slot = line[i % delay];
      dull += 0.5 * (slot - dull);
      slot = dry[i] + dull * feedback;
      samples[i] += static_cast<float>(dull * amount * 0.4);
    }
  }
}

// What rings on past the loop's end is added to its start, so the tail carries over the seam. With
// a length of 100, sample 250 lands on 50. A shorter sound is padded with silence. The length must
// not be 0.
void foldIntoLoop(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// Scales the sound so that its loudest tenth of a second has the wanted RMS level, -20 dB being
// 0.1, unless that would take the peak over kPeakLimit.
void setLevel(Samples& samples, double decibels) {
  const size_t window = samplesIn(0.1);
  double energy = 0, loudest = 0, peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Dropping the sample that leaves the window keeps a running sum, with no need to add up the
    // window afresh at each step.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, energy);
    peak = std::max<double>(peak, std::abs(samples[i]));
  }
  // Silence has no level to scale and would divide by zero below.
  if (peak == 0) return;
  const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(loudest / window), kPeakLimit / peak);
  for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

void trimSilence(Samples& samples) {
  constexpr float kInaudible = 0.0005f;
  while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
}

}  // namespace

Samples synthesise(const Score& score) {
  Samples samples;
  Breath breath;
  for (const Voice& voice : score.voices) {
    for (const Note& note : voice.notes) play(voice, note, breath, samples);
  }
  // The order matters: the reverb's tail has to exist before it can be folded, folding changes the
  // loudness that setLevel measures, and trimming judges silence at the final level. A loop is not
  // trimmed, since that would change its length.
  addReverb(samples, score.reverb);
  const size_t loop = samplesIn(score.loop);
  if (loop > 0) foldIntoLoop(samples, loop);
  setLevel(samples, score.level);
  if (loop == 0) trimSilence(samples);
  return samples;
}

}  // namespace velk::packer
