#include "battle/view/stage/Scenery.h"

#include <fmt/core.h>

#include "core/model/Codes.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {
namespace {

constexpr int kHeavenBackground = 0;
constexpr int kPlainBackground = 1;
constexpr int kHubBackground = 3;
constexpr int kBackgroundCount = 5;
// Shaking the scene must not bare the top of the screen.
constexpr float kOverhang = 6;

struct DungeonRange {
  int first;
  int end;
  int background;
};
// The first match holds.
constexpr DungeonRange kDungeonRanges[] = {
    {1100, 1300, 0}, {400, 500, 1}, {200, 800, 2}, {800, 900, 1}, {900, 1100, 4}};

int dungeonBackground(int fbIndex) {
  for (const DungeonRange& range : kDungeonRanges) {
    if (fbIndex >= range.first && fbIndex < range.end) return range.background;
  }
  return kPlainBackground;
}

// One crossing of the sky: `way` is 1 to the right and -1 to the left, `rise` and `size` hold at the halfway point.
Action phoenixFlight(float way, float rise, float size) {
  return act::sequence(
      act::fadeTo(0.5f, 255), act::together(act::moveBy(15, {120 * way, rise}), act::scaleTo(15, size * way, size)),
      act::together(act::moveBy(15, {120 * way, -rise}), act::scaleTo(15, 0.8f * way, 0.8f)), act::fadeTo(0.5f, 0));
}

Node& addPhoenix(Node& background, float way, int z) {
  return background.add(Armature::create("ani/aniPhenx"), z, z)
      ->play(0)
      .setOpacity(0)
      .setCascadeOpacity(true)
      .setScale(0.8f * way, 0.8f);
}

// The two phoenixes take turns, one in front of the scene and one behind it.
void animateHeaven(Node& background) {
  const Vec2 centre = background.contentSize().center();
  background.add(Armature::create("ani/aniFightScene0"), 2, 2)->play(0, Armature::Loop::Forever).setPosition(centre);
  const Action rest = act::delay(31);
  addPhoenix(background, 1, 3)
      .run(act::forever(act::sequence(act::place(centre + Vec2(8 - 120, 270)), phoenixFlight(1, -10, 1), rest)));
  addPhoenix(background, -1, 1)
      .run(act::forever(act::sequence(act::place(centre + Vec2(8 + 120, 270)), rest, phoenixFlight(-1, 10, 0.6f))));
}

}  // namespace

int chooseBackground(std::optional<int> scene, const NetObjectPtr& role, int teachStep, bool hubBackground) {
  if (hubBackground) return kHubBackground;
  if (role && role->boolOr("Sz")) return kPlainBackground;
  if (scene) return *scene >= 0 && *scene < kBackgroundCount ? *scene : kPlainBackground;
  if (teachStep < TEACH_STEP_FIGHT_DONE) return kHeavenBackground;
  return dungeonBackground(role ? role->intOr("FbIndex") : 0);
}

std::shared_ptr<Node> createBackground(int number) {
  const auto picture = Sprite::create(fmt::format("img/zbg_{}.jpg", number));
  picture->setAnchor({0, 0}).setPosition(0, kDesignSize.height - picture->contentSize().height + kOverhang);
  if (number == kHeavenBackground) animateHeaven(*picture);
  return picture;
}

}  // namespace velk
