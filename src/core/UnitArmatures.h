// The armatures of heroes and enemies, and the scales at which screens draw them.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/Geometry.h"

namespace velk {

class Armature;
struct ArmatureData;

class UnitArmatures {
 public:
  using Preloaded = std::vector<std::shared_ptr<const ArmatureData>>;

  explicit UnitArmatures(Size visible = kDesignSize);

  // A new body holding the weapons of its quality; not scaled, placed or playing. Never null.
  static std::shared_ptr<Armature> ReadArmatureNpc(int model, int quality);

  // Loads the model's skill effects ahead of a battle. They stay loaded while the result is kept.
  static Preloaded ReadArmatureNpcFightEffect(int model);

  float GetFightArmScale() const { return mFightArmScale; }
  float GetFbArmScale() const { return mFbArmScale; }
  float GetUiArmScale() const { return mUiArmScale; }
  float GetWorldArmScale() const { return mWorldArmScale; }
  float GetWorldUiArmScale() const { return mWorldUiArmScale; }

 private:
  float mFightArmScale;
  float mFbArmScale;
  float mUiArmScale;
  float mWorldArmScale;
  float mWorldUiArmScale;
};

}  // namespace velk
