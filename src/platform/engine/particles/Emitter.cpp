/*
 * Turns a particle file into an emitter's settings and works out a particle's birth, motion and
 * colour from them. Positions are relative to the emitter. The caller owns the particles, fills in
 * their birthplace and drops those whose age has reached their life.
 */
#include "platform/engine/particles/Emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/files/Plist.h"

namespace velk {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kShortestLife = 0.01f;

Varying varying(const Plist& plist, std::string_view key) {
  auto numbers = plist.numbers(key);
  // A missing spread or key reads as 0: [5] gives 5 without spread.
  numbers.resize(2);
  return {numbers[0], numbers[1]};
}

Emitter::Rgba rgba(const Plist& plist, std::string_view key) {
  auto numbers = plist.numbers(key);
  // Missing channels read as 1, so no key at all gives opaque white.
  numbers.resize(4, 1);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// NaN fails the first test and gives 0, so it never reaches the cast; 0.5 gives 127.
int toChannel(float value) { return value > 0 ? static_cast<int>(std::min(value, 1.f) * 255) : 0; }

}  // namespace

float Scatter::draw(Varying value) {
  mState = mState * 1664525u + 1013904223u;
  // The upper 24 bits, which a float holds exactly, are scaled to run from -1 to just under 1. A
  // mean of 10 with a spread of 2 gives 8 to 12.
  return value.mean + value.spread * (static_cast<float>(mState >> 8) / (1 << 23) - 1);
}

Emitter Emitter::load(std::string_view file) {
  const auto plist = Plist::load(file);
  if (!plist) return {};
  // Gravity is a plain vector: its two numbers are x and y, not a mean and a spread.
  const Varying gravity = varying(*plist, "gravity");
  return {
      .texture = Texture::load(plist->text("texture")),
      .blend = plist->number("additive") != 0 ? kBlendAdditive : kBlendNormal,
      .maxParticles = static_cast<int>(std::clamp(plist->number("count"), 0.f, kMostParticles)),
      .duration = plist->number("duration", -1),
      .rate = std::max(plist->number("rate"), 0.f),
      .life = varying(*plist, "life"),
      .x = varying(*plist, "x"),
      .y = varying(*plist, "y"),
      .radius = varying(*plist, "radius"),
      .angle = varying(*plist, "angle"),
      .speed = varying(*plist, "speed"),
      .startSize = varying(*plist, "size"),
      .endSize = varying(*plist, "endSize"),
      .rotation = varying(*plist, "rotation"),
      .spin = varying(*plist, "spin"),
      .gravity = {gravity.mean, gravity.spread},
      .radialAcceleration = plist->number("radial"),
      .tangentialAcceleration = plist->number("tangential"),
      .drag = plist->number("drag"),
      .startColor = rgba(*plist, "color"),
      .endColor = rgba(*plist, "endColor"),
      .fadeIn = plist->number("fadeIn"),
  };
}

Particle Emitter::spawn(Scatter& scatter) const {
  const float radians = scatter.draw(angle) * std::numbers::pi_v<float> / 180;
  const Vec2 heading{std::cos(radians), std::sin(radians)};
  Particle particle;
  particle.position.x = scatter.draw(x);
  particle.position.y = scatter.draw(y);
  particle.position += heading * scatter.draw(radius);
  particle.velocity = heading * scatter.draw(speed);
  // Kept above 0, as colorOf() divides by it.
  particle.life = std::max(scatter.draw(life), kShortestLife);
  particle.startSize = std::max(scatter.draw(startSize), 0.f);
  particle.endSize = std::max(scatter.draw(endSize), 0.f);
  particle.rotation = scatter.draw(rotation);
  particle.spin = scatter.draw(spin);
  return particle;
}

void Emitter::fly(Particle& particle, float seconds) const {
  const float distance = particle.position.length();
  // A particle right on the emitter has no outward direction, so neither radial nor tangential
  // pull acts on it.
  const Vec2 outward = distance > 0 ? particle.position / distance : Vec2();
  const Vec2 around{-outward.y, outward.x};
  const Vec2 pull = gravity + outward * radialAcceleration + around * tangentialAcceleration - particle.velocity * drag;
  particle.velocity += pull * seconds;
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
  particle.age += seconds;
}

Color Emitter::colorOf(const Particle& particle) const {
  const float t = particle.age / particle.life;
  const auto mixed = [&](int channel) { return std::lerp(startColor[channel], endColor[channel], t); };
  // With a fadeIn of 0.25, a particle at an eighth of its life has half its alpha. A fadeIn of 0
  // is not divided by, as t is not below it.
  const float appeared = t < fadeIn ? t / fadeIn : 1;
  return {toChannel(mixed(0)), toChannel(mixed(1)), toChannel(mixed(2)), toChannel(mixed(3) * appeared)};
}

}  // namespace velk
