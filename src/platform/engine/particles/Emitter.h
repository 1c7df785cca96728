// The numbers of a particle file, and the flight of one particle under them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/render/Paint.h"
#include "platform/engine/render/Texture.h"

namespace velk {

// A value that each particle draws anew, within `spread` of the mean.
struct Varying {
  float mean = 0;
  float spread = 0;
};

// The particles' own random numbers: drawing them must not disturb the game's.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : mState(seed) {}
  float draw(Varying value);

 private:
  std::uint32_t mState;
};

struct Particle {
  Vec2 position;
  Vec2 velocity;
  // Where the emitter stood on the screen at the particle's birth.
  Vec2 birthplace;
  float age = 0;
  float life = 0;
  float startSize = 0;
  float endSize = 0;
  float rotation = 0;
  float spin = 0;
};

struct Emitter {
  using Rgba = std::array<float, 4>;

  // A bad file is a fault and gives an emitter of no particles.
  static Emitter load(std::string_view file);

  Particle spawn(Scatter& scatter) const;
  void fly(Particle& particle, float seconds) const;
  Color colorOf(const Particle& particle) const;

  std::shared_ptr<Texture> texture;
  Blend blend;
  int maxParticles = 0;
  float duration = 0;
  // Particles a second.
  float rate = 0;
  Varying life, x, y, radius, angle, speed, startSize, endSize, rotation, spin;
  Vec2 gravity;
  float radialAcceleration = 0;
  float tangentialAcceleration = 0;
  float drag = 0;
  Rgba startColor{1, 1, 1, 1};
  Rgba endColor{1, 1, 1, 0};
  // The part of its life over which a particle appears.
  float fadeIn = 0;
};

}  // namespace velk
