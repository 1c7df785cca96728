/*
 * Builds the layers of the fight and works out where the units stand. The order in build matters:
 * the scene layout has to be loaded before the enemy bars are looked up in it and before
 * placeSlots reads the height of its control panel. Later calls dim, shake or add to what was
 * built.
 */
#include "battle/view/stage/FightStage.h"

#include "battle/view/stage/Scenery.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

constexpr int kCoverZ = 899, kCoverTag = 20099;
constexpr int kSceneZ = 900, kSceneTag = 20100;
constexpr int kUiZ = 10000, kUiTag = 20200;
constexpr int kCutSceneZ = 12000;
constexpr int kShadeZ = 1;
constexpr int kDimming = 1;  // an action's tag

// Fractions of the band above the control panel.
constexpr std::array<Vec2, kSlotCount> kSlotFractions{{
    {0.335f, 0.60f},
    {0.32f, 0.38f},
    {0.33f, 0.16f},
    {0.155f, 0.55f},
    {0.14f, 0.38f},
    {0.15f, 0.21f},
    {0.665f, 0.60f},
    {0.68f, 0.38f},
    {0.67f, 0.16f},
    {0.845f, 0.55f},
    {0.86f, 0.38f},
    {0.85f, 0.21f},
}};
// The lower a unit stands on the screen, the higher its order, so nearer units cover those behind.
// Both sides share the table.
constexpr std::array<int, kSideSize> kSlotZOrders{1000, 1300, 1500, 1100, 1200, 1400};

}  // namespace

void FightStage::build(Node& layer, int background) {
  mUiGroup = layer.add(TouchGroup::create(), kUiZ, kUiTag);
  mCgLayout = Ui::load("ui/uiFightCg/uiFightCg.json").visible(false).addTo(&layer, kCutSceneZ);
  // It takes the touches that its controls leave, or they would reach the screen under the fight.
  mSceneLayout = Ui::load("ui/uiFightScene_1/uiFightScene_1.json").touch(true).addTo(mUiGroup);
  for (int slot : kEnemySlots) mEnemyBars[slot % kSideSize] = mSceneLayout("imgHead{}HpBar", slot);
  buildScene(layer, background);
  placeSlots();
}

void FightStage::buildScene(Node& layer, int background) {
  mSceneNode = layer.add(Layer::create(), kSceneZ, kSceneTag);
  mBackground = mSceneNode->add(createBackground(background), 0, 0);
  mShade = mSceneNode->add(ColorLayer::create(kBlack.withAlpha(0)), kShadeZ, kShadeZ);
  const Size covered{kDesignSize.width + 100, kDesignSize.height + 100};
  layer.add(ColorLayer::create(kBlack.withAlpha(0), covered), kCoverZ, kCoverTag);
}

void FightStage::placeSlots() {
  const float controls = mSceneLayout["paneCon"].position(0, 0).height();
  mSceneLayout["paneScene"].position(0, controls);
  for (int slot : kAllSlots) {
    const Vec2 fraction = kSlotFractions[slot];
    // With a panel 100 high on a design 600 high, a fraction of 0.60 gives 100 + 0.60 * 500 = 400.
    mSlotPos[slot] = {fraction.x * kDesignSize.width, controls + fraction.y * (kDesignSize.height - controls)};
  }
}

int FightStage::GetNpcZOrder(int slot) { return kSlotZOrders[slot % kSideSize]; }

void FightStage::SetSceenColor(float seconds, Color color) {
  // White gives an opacity of 0 and black 255. Only red counts for the shade, while the bars take
  // the whole colour. Stopping by tag ends an earlier dimming and leaves other actions running.
  Ui(mShade).stopAction(kDimming).run(act::fadeTo(seconds, 255 - color.r), kDimming);
  for (const Ui& bar : mEnemyBars) bar.stopAction(kDimming).run(act::tintTo(seconds, color), kDimming);
}

void FightStage::SetSceneShake(int strength) {
  // A strength of 3 moves the scene by (3, -8) and back. The two moves cancel out, so overlapping
  // shakes also end where they began.
  const Vec2 jolt(strength, -(2 * strength + 2));
  mSceneNode->run(act::sequence(act::moveBy(0.1f, jolt), act::moveBy(0.1f, -jolt)));
}

std::shared_ptr<Armature> FightStage::createArmature(const std::string& folder) {
  // Each folder is preloaded once for this stage, at its first use.
  if (!mLoaded.contains(folder)) mLoaded[folder] = Armature::preload(folder);
  return Armature::create(folder);
}

}  // namespace velk
