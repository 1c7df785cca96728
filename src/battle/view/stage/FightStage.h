// The fixed part of the battle screen: its layers, its layout, the slots' places, and the pace of the playback.
#pragma once

#include <array>
#include <map>
#include <string>

#include "battle/rules/Slots.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

// Units cover this many points a second when they run.
inline constexpr float kRunPace = 2000;

class FightStage {
 public:
  static constexpr float kNormalFactor = 0.8f;
  static constexpr float kDoubleSpeedFactor = 0.4f;

  void build(Node& layer, int background);

  Node& scene() const { return *mSceneNode; }
  const Ui& group() const { return mUiGroup; }
  const Ui& layout() const { return mSceneLayout; }
  // Cards and items ignore touches while a cut scene shows.
  bool inCutScene() const { return mCgLayout.visible(); }
  float backgroundHeight() const { return mBackground->contentSize().height; }

  Vec2 GetNpcPos(int slot) const { return mSlotPos[slot]; }
  static int GetNpcZOrder(int slot);
  static int GetNpcTag(int slot) { return 21000 + 100 * slot; }

  // Dims the background and the enemies' bars; the units stay bright.
  void SetSceenColor(float seconds, Color color);
  void brighten() { SetSceenColor(0.5f, kWhite); }
  void SetSceneShake(int strength);

  // A new armature whose files stay loaded for the rest of the fight.
  std::shared_ptr<Armature> createArmature(const std::string& folder);

  // The speed at which movements play.
  float speed() const { return 1 / mSpeedFactor; }

  // The playback's delays and fades are this many times their nominal length.
  float mSpeedFactor = kNormalFactor;

 private:
  void buildScene(Node& layer, int background);
  void placeSlots();

  Ui mUiGroup;
  Ui mSceneLayout;
  Ui mCgLayout;
  Handle<Node> mSceneNode;
  Handle<Node> mBackground;
  Handle<Node> mShade;
  std::array<Ui, kSideSize> mEnemyBars;
  std::array<Vec2, kSlotCount> mSlotPos;
  std::map<std::string, std::shared_ptr<const ArmatureData>> mLoaded;
};

}  // namespace velk
