// A skeletal animation: bones that show pictures, posed by numbered movements.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Node.h"

namespace velk {

struct ArmatureData;

enum class MovementEvent { Start, LoopComplete, Complete };

// The node's position is the armature's own origin (a character's feet) whatever its anchor, and its children are
// placed from there. The bones draw over the children of z-order 0 or less, such as a shadow, and take the node's
// colour, opacity, shader and blend. The content size is the bounds of the rest pose.
class Armature : public Node {
 public:
  static constexpr int kNoMovement = -1;
  static constexpr float kFramesPerSecond = 30;

  enum class Loop { AsAuthored, Forever, Once };

  using FrameHandler = std::function<void(Armature&, const std::string& event)>;
  using MovementHandler = std::function<void(Armature&, MovementEvent, int movement)>;

  // "ani/aniHand" loads aniHand0.png, aniHand0.plist and aniHand.ExportJson of that folder. Never null: bad files
  // give an armature without bones or movements.
  static std::shared_ptr<Armature> create(std::string_view folder);

  // Keeps an armature's files loaded for as long as the result is held.
  static std::shared_ptr<const ArmatureData> preload(std::string_view folder);

  explicit Armature(std::shared_ptr<const ArmatureData> data);
  ~Armature() override;

  // Starts a movement from its first frame, also when it is the current one. The speed and handlers stay.
  Armature& play(int movement, Loop loop = Loop::AsAuthored);
  // Goes on from a frame of the current movement; the events before it are skipped.
  Armature& gotoFrame(int frame);
  Armature& setSpeed(float scale);
  // Holds the pose.
  Armature& stop();

  // The movement last played, also after it has ended.
  int movement() const { return mMovement; }
  int movementCount() const;
  // The current movement's length in frames.
  int duration() const;
  bool isPlaying() const { return mPlaying; }

  // Each replaces the handler before it. A handler may play, replace itself or remove the armature.
  Armature& onFrameEvent(FrameHandler handler);
  Armature& onMovementEvent(MovementHandler handler);

  // A name that no bone has changes nothing.
  bool hasBone(std::string_view bone) const;
  // The bone shows `display` in place of its own pictures.
  Armature& setBoneDisplay(std::string_view bone, std::shared_ptr<Armature> display);
  Armature& setBoneVisible(std::string_view bone, bool visible);
  Armature& setBoneOpacity(std::string_view bone, int opacity);
  const Armature* boneDisplay(std::string_view bone) const;

  Rect localBounds() const override;

 protected:
  void update(float seconds) override;
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  struct BoneState;

  int boneIndex(std::string_view bone) const;
  void advance(float frames);
  // These three return false when a handler took the playback over.
  bool sendEventsUpTo(float frame);
  bool sendMovementEvent(MovementEvent event);
  bool finishPass();
  void poseBones() const;

  std::shared_ptr<const ArmatureData> mData;
  mutable std::vector<BoneState> mBones;
  FrameHandler mFrameHandler;
  MovementHandler mMovementHandler;

  bool mPlaying = false;
  int mMovement = kNoMovement;
  bool mLooping = false;
  float mFrame = 0;
  float mSpeed = 1;
  std::size_t mNextEvent = 0;
  // Counts the calls that move or halt the playback.
  std::uint64_t mCommands = 0;
};

}  // namespace velk
