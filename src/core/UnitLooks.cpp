/*
 * Makes the pieces that go with a unit's body: shadow, running dust and portrait path. The dust is
 * a hidden child of the body, switched by the body's own movement events.
 */
#include "core/UnitLooks.h"

#include <fmt/core.h>

#include "platform/engine/armature/Armature.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {
namespace {

constexpr int kDustTag = 1;

void OnArmMovementCallBack(Armature& dust, int movement) {
  dust.setVisible(movement == kRun);
  if (movement == kRun) {
    dust.play(0);
  } else {
    dust.stop();
  }
}

}  // namespace

std::shared_ptr<Sprite> makeShadow() {
  auto shadow = Sprite::create("img/ui_83.png");
  shadow->setOpacity(128);
  return shadow;
}

void addDust(Armature& body) {
  const auto dust = body.add(Armature::create("ani/aniNpcTx0"), kDustTag, kDustTag);
  dust->setVisible(false);
  body.onMovementEvent([dust](Armature&, MovementEvent event, int movement) {
    // Only starts count, so the dust vanishes as soon as another movement replaces the run.
    if (event == MovementEvent::Start) OnArmMovementCallBack(*dust, movement);
  });
}

std::string portraitOf(int npc) { return fmt::format("img/touxiang_{}.png", npc); }

}  // namespace velk
