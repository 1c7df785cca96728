/*
 * Turns one written line of keys into curves with a value for every frame. sampleKeys finds the
 * channels by the line's first word, parseKeys reads the rest into keys in order of frame, and
 * sample evaluates them once per channel. Delay and cycle shift and wrap the time before the keys
 * are looked up.
 */
#include "packer/armature/Keys.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "packer/Words.h"

namespace velk::packer {
namespace {

using Ease = double (*)(double);

// A named function, so that sample can recognise it by its address; 0 holds the old value until
// the next key is reached.
double step(double) { return 0; }

// Each but step runs from 0 at t = 0 to 1 at t = 1; back passes 1 on the way and returns to it.
const std::map<std::string_view, Ease> kEases = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"snap", [](double t) { return 1 - std::pow(1 - t, 4); }},
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }},
    {"step", step},
};

const std::map<std::string_view, std::vector<Channel>> kChannels = {
    {"x", {kX}},       {"y", {kY}},       {"xy", {kX, kY}},          {"r", {kRotation}},   {"o", {kOpacity}},
    {"sx", {kScaleX}}, {"sy", {kScaleY}}, {"s", {kScaleX, kScaleY}}, {"show", {kPicture}},
};

struct Key {
  double frame;
  // For the line's first and second channel.
  double value[2];
  // How the value gets here from the key before.
  Ease ease;
};

Result<Key> parseKey(std::string_view word, Ease ease, int period) {
  const auto sides = split(word, ":");
  if (sides.size() != 2) return failure("\"{}\" is neither an easing nor frame:value", word);
  const bool percent = sides[0].ends_with('%');
  // The bool counts as one character and drops the percent sign. With a period of 30, 50% is frame
  // 15.
  const auto frame = parseNumbers(sides[0].substr(0, sides[0].size() - percent));
  const auto values = parseNumbers(sides[1]);
  if (!frame || frame->size() != 1 || !values || values->empty()) return failure("\"{}\" is not frame:value", word);
  // A single number fills both columns, so one value can serve both channels of s or xy.
  return Key{frame->front() * (percent ? period / 100.0 : 1), {values->front(), values->back()}, ease};
}

Result<std::vector<Key>> parseKeys(const std::vector<std::string_view>& words, const Timing& timing) {
  if (!kEases.contains(timing.ease)) return failure("there is no easing \"{}\"", timing.ease);
  Ease ease = kEases.at(timing.ease);
  std::vector<Key> keys;
  for (const std::string_view word : words) {
    if (kEases.contains(word)) {
      // Stays in force for the keys that follow, until another easing is named.
      ease = kEases.at(word);
      continue;
    }
    const auto key = parseKey(word, ease, timing.cycle > 0 ? timing.cycle : timing.frames);
    if (!key) return key.error();
    // Equal frames are allowed and make a jump: the later key wins from that frame on.
    if (!keys.empty() && key->frame < keys.back().frame) return failure("\"{}\" comes too late in its line", word);
    keys.push_back(*key);
  }
  if (keys.empty()) return failure("a channel has no keys");
  return keys;
}

Curve sample(const std::vector<Key>& keys, int column, Channel channel, const Timing& timing) {
  const int period = timing.cycle > 0 ? timing.cycle : (timing.loop && timing.delay != 0 ? timing.frames : 0);
  const double gain = keys.back().value[column] - keys.front().value[column];
  // Whole turns carry on from one lap to the next; any other difference is a jump back.
  const bool spins = channel == kRotation && std::fmod(gain, 360) == 0;

  Curve curve{channel};
  for (int frame = 0; frame <= timing.frames; ++frame) {
    int time = frame - timing.delay;
    // Floor, not integer division, for negative times: frame 0 with a delay of 5 and a period of
    // 20 is lap -1, time 15.
    const int laps = period > 0 ? static_cast<int>(std::floor(1.0 * time / period)) : 0;
    time -= laps * period;

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::frame);
    // Before the first key its value holds, and after the last key the last one's. Between two
    // keys the time is at or past the one and before the next, so the divisor below is not zero.
    const Key& last = next == keys.begin() ? *next : *(next - 1);
    double value = last.value[column];
    bool jumps = period > 0 && time + 1 == period && gain != 0 && !spins;
    if (next != keys.begin() && next != keys.end()) {
      const Ease ease = channel == kPicture ? step : next->ease;
      value = std::lerp(value, next->value[column], ease((time - last.frame) / (next->frame - last.frame)));
      // A step towards a key at frame 8 is cut after frame 7.
      jumps |= ease == step && time + 1 >= next->frame;
    }
    // With keys from 0 to 360 and a cycle of 20, frame 25 is lap 1, time 5: 90 + 360 = 450, so the
    // turn goes on past the lap.
    curve.samples.push_back(spins ? value + laps * gain : value);
    if (jumps) curve.cuts.push_back(frame);
  }
  return curve;
}

}  // namespace

Result<std::vector<Curve>> sampleKeys(std::string_view line, const Timing& timing) {
  const auto words = split(line);
  const auto channels = words.empty() ? kChannels.end() : kChannels.find(words.front());
  if (channels == kChannels.end()) return failure("\"{}\" does not start with a channel", line);
  const auto keys = parseKeys({words.begin() + 1, words.end()}, timing);
  if (!keys) return keys.error();

  std::vector<Curve> curves;
  for (const Channel channel : channels->second)
    curves.push_back(sample(*keys, curves.empty() ? 0 : 1, channel, timing));
  return curves;
}

}  // namespace velk::packer
