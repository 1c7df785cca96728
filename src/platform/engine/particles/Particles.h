// A particle emitter, described by a property list.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/particles/Emitter.h"
#include "platform/engine/scene/Node.h"

namespace velk {

// It starts emitting at once, from the node's position whatever its anchor.
class Particles : public Node {
 public:
  // Free particles stay where they were born when the emitter moves; grouped ones move with it.
  enum class Positions { Free, Grouped };

  // Never null: a bad file gives an emitter that has already finished.
  static std::shared_ptr<Particles> create(std::string_view file);
  explicit Particles(Emitter emitter);

  Particles& setPositions(Positions positions);
  Particles& setTexture(std::string_view image);
  // Each channel from 0 to 1.
  Particles& setStartColor(float red, float green, float blue, float alpha = 1);
  // How long it emits; a negative time means for ever.
  Particles& setDuration(float seconds);
  // How far to either side of the node a particle may be born.
  Particles& setPositionVariance(Vec2 variance);
  Particles& removeWhenFinished();

  // Emits no more; the living particles run their course.
  Particles& stop();
  // Drops the living particles and emits from the beginning.
  Particles& restart();

  bool isEmitting() const { return mEmitting; }
  int count() const { return static_cast<int>(mParticles.size()); }

 protected:
  void update(float seconds) override;
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  void emit(float seconds);

  Emitter mEmitter;
  std::vector<Particle> mParticles;
  Scatter mScatter;
  Positions mPositions = Positions::Free;
  float mElapsed = 0;
  // The fraction of a particle that the last step left over.
  float mOwed = 0;
  bool mEmitting = true;
  bool mRemoveWhenFinished = false;
};

}  // namespace velk
