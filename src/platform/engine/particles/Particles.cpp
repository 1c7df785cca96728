/*
 * Runs an emitter as a scene node: an update moves the living particles, drops the expired, adds
 * new ones and, if asked, removes the node once nothing is left. Colours and texture are read at
 * drawing time, so changing them shows on living particles too.
 */
#include "platform/engine/particles/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/DrawList.h"

namespace velk {
namespace {

// Emitters side by side should not twinkle in step.
std::uint32_t nextSeed() {
  static std::uint32_t seed = 0;
  return seed += 0x9e3779b9u;
}

}  // namespace

std::shared_ptr<Particles> Particles::create(std::string_view file) {
  return std::make_shared<Particles>(Emitter::load(file));
}

Particles::Particles(Emitter emitter) : mEmitter(std::move(emitter)), mScatter(nextSeed()) {
  setBlend(mEmitter.blend);
  setUpdating(true);
  restart();
}

Particles& Particles::setPositions(Positions positions) {
  mPositions = positions;
  return *this;
}

Particles& Particles::setTexture(std::string_view image) {
  mEmitter.texture = Texture::load(image);
  return *this;
}

Particles& Particles::setStartColor(float red, float green, float blue, float alpha) {
  mEmitter.startColor = {red, green, blue, alpha};
  return *this;
}

Particles& Particles::setDuration(float seconds) {
  mEmitter.duration = seconds;
  return *this;
}

Particles& Particles::setPositionVariance(Vec2 variance) {
  mEmitter.x.spread = variance.x;
  mEmitter.y.spread = variance.y;
  return *this;
}

Particles& Particles::removeWhenFinished() {
  mRemoveWhenFinished = true;
  return *this;
}

Particles& Particles::stop() {
  mEmitting = false;
  return *this;
}

Particles& Particles::restart() {
  mParticles.clear();
  mElapsed = 0;
  mOwed = 0;
  // An emitter without particles, such as a bad file gives, counts as finished from the start.
  mEmitting = mEmitter.maxParticles > 0;
  return *this;
}

void Particles::update(float seconds) {
  for (Particle& particle : mParticles) mEmitter.fly(particle, seconds);
  // Comes before emit(), which fills the freed places, and keeps age below life for draw().
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (mEmitting) emit(seconds);
  if (mRemoveWhenFinished && !mEmitting && mParticles.empty()) removeFromParent();
}

void Particles::emit(float seconds) {
  // At 50 a second and steps of 0.016 s, 0.8 is owed, then 1.6: one is born and 0.6 stays. The cap
  // at the free places keeps a full emitter from saving up a burst.
  mOwed = std::min(mOwed + mEmitter.rate * seconds, static_cast<float>(mEmitter.maxParticles - count()));
  for (; mOwed >= 1; --mOwed) mParticles.emplace_back(mEmitter.spawn(mScatter)).birthplace = worldPosition();
  mElapsed += seconds;
  // A duration of 0 still emits for one step.
  if (mEmitter.duration >= 0 && mElapsed >= mEmitter.duration) stop();
}

void Particles::draw(DrawList& list, const DrawState& state) const {
  // The particles are tested first, as an emitter from a bad file has no texture to ask.
  if (mParticles.empty() || mEmitter.texture->empty()) return;
  const Rect source = mEmitter.texture->bounds();
  const Vec2 here = state.transform.apply(Vec2());
  for (const Particle& particle : mParticles) {
    Transform place = state.transform * Transform::of(particle.position, particle.rotation);
    // Undoes the emitter's movement since the birth: if it stood at (100, 50) then and is at (130,
    // 50) now, the particle is shifted by (-30, 0).
    if (mPositions == Positions::Free) place = Transform::of(particle.birthplace - here) * place;
    const float width = std::lerp(particle.startSize, particle.endSize, particle.age / particle.life);
    const Size size = source.size() * (width / source.width);
    list.quad(*mEmitter.texture, source, {-size.center(), size},
              {place, mEmitter.colorOf(particle) * state.color, state.paint, state.streamed});
  }
}

}  // namespace velk
