// A particle emitter, described by a property list.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/scene/Node.h"

namespace velk {

// It starts emitting at once, from the node's position whatever its anchor.
class Particles : public Node {
 public:
  // Free particles stay where they were born when the emitter moves; grouped ones move with it.
  enum class Positions { Free, Grouped };

  // Never null: a bad file gives an emitter that has already finished.
  static std::shared_ptr<Particles> create(std::string_view file);

  Particles& setPositions(Positions positions);
  Particles& setTexture(std::string_view image);
  // Each channel from 0 to 1.
  Particles& setStartColor(float red, float green, float blue, float alpha = 1);
  // How long it emits; a negative time means for ever.
  Particles& setDuration(float seconds);
  Particles& removeWhenFinished();

  // Emits no more; the living particles run their course.
  Particles& stop();
  // Drops the living particles and emits from the beginning.
  Particles& restart();

  bool isEmitting() const;
  int count() const;
};

}  // namespace velk
