/*
 * Plays movements from shared, read-only ArmatureData and draws the bones at the current frame.
 * Each update turns seconds into frames, sends the events passed on the way and handles the end of
 * a pass; drawing then works the pose out anew from mFrame. Handlers run in the middle of this and
 * may start, move or stop the playback. The code around them therefore compares mCommands and the
 * running state before and after, and gives up its own progress when either changed.
 */
#include "platform/engine/armature/Armature.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/armature/ArmatureData.h"
#include "platform/engine/render/DrawList.h"

namespace velk {
namespace {

constexpr float kMaxSpeed = 1000;
// Steps that add up to a whole frame may fall short of it by a rounding error.
constexpr float kFrameTolerance = 1e-3f;

}  // namespace

// Kept in the same order as the bones in the data, so one index serves both. The display,
// visibility and opacity are the caller's settings; the pose and transform are overwritten by each
// poseBones.
struct Armature::BoneState {
  std::shared_ptr<Armature> display;
  bool visible = true;
  float opacity = 1;

  // Worked out for each draw; the opacity in the pose then includes that of the bone's ancestors.
  BonePose pose{};
  Transform transform;
};

std::shared_ptr<Armature> Armature::create(std::string_view folder) {
  return std::make_shared<Armature>(ArmatureData::load(folder));
}

std::shared_ptr<const ArmatureData> Armature::preload(std::string_view folder) { return ArmatureData::load(folder); }

// The data must not be null. mBones is sized through mData, so mData has to be declared first.
Armature::Armature(std::shared_ptr<const ArmatureData> data) : mData(std::move(data)), mBones(mData->bones.size()) {
  setOrigin(Origin::Anchor);
  setOwnZOrder(1);
  setContentSize(mData->bounds.size());
  setUpdating(true);
}

Armature::~Armature() = default;

Rect Armature::localBounds() const { return mData->bounds; }

int Armature::movementCount() const { return static_cast<int>(mData->movements.size()); }

int Armature::duration() const { return mMovement == kNoMovement ? 0 : mData->movements[mMovement].frames; }

Armature& Armature::play(int movement, Loop loop) {
  if (movement < 0 || movement >= movementCount()) {
    // A stand-in has been reported already.
    if (mData->atlas) Log::fault("{} has no movement {}", mData->folder, movement);
    return *this;
  }
  // Set before gotoFrame, which reads the length and events of the current movement. The Start
  // event goes last, so a handler that plays something else has the final word.
  mMovement = movement;
  mLooping = loop == Loop::AsAuthored ? mData->movements[movement].loop : loop == Loop::Forever;
  gotoFrame(0);
  sendMovementEvent(MovementEvent::Start);
  return *this;
}

Armature& Armature::gotoFrame(int frame) {
  if (mMovement == kNoMovement) return *this;
  frame = std::clamp(frame, 0, duration());
  const auto& events = mData->movements[mMovement].events;
  // Finds the first event at or after the frame, so those on the frame itself are still sent. With
  // events at 0, 5, 5 and 12, frame 5 gives index 1.
  mNextEvent = std::ranges::lower_bound(events, frame, {}, &ArmatureData::Event::frame) - events.begin();
  mFrame = static_cast<float>(frame);
  mPlaying = true;
  ++mCommands;
  return *this;
}

Armature& Armature::setSpeed(float scale) {
  // Negative and NaN speeds become 0, which holds the frame while the movement still counts as
  // playing. The upper limit bounds how many passes one update can run through.
  mSpeed = scale > 0 ? std::min(scale, kMaxSpeed) : 0;
  return *this;
}

Armature& Armature::stop() {
  mPlaying = false;
  ++mCommands;
  return *this;
}

Armature& Armature::onFrameEvent(FrameHandler handler) {
  mFrameHandler = std::move(handler);
  return *this;
}

Armature& Armature::onMovementEvent(MovementHandler handler) {
  mMovementHandler = std::move(handler);
  return *this;
}

int Armature::boneIndex(std::string_view bone) const {
  const auto found = std::ranges::find(mData->bones, bone, &ArmatureData::Bone::name);
  return found == mData->bones.end() ? -1 : static_cast<int>(found - mData->bones.begin());
}

bool Armature::hasBone(std::string_view bone) const { return boneIndex(bone) >= 0; }

Armature& Armature::setBoneDisplay(std::string_view bone, std::shared_ptr<Armature> display) {
  // A null display brings the bone's own pictures back.
  if (hasBone(bone)) mBones[boneIndex(bone)].display = std::move(display);
  return *this;
}

Armature& Armature::setBoneVisible(std::string_view bone, bool visible) {
  if (hasBone(bone)) mBones[boneIndex(bone)].visible = visible;
  return *this;
}

Armature& Armature::setBoneOpacity(std::string_view bone, int opacity) {
  if (hasBone(bone)) mBones[boneIndex(bone)].opacity = Color::channel(opacity) / 255.f;
  return *this;
}

const Armature* Armature::boneDisplay(std::string_view bone) const {
  return hasBone(bone) ? mBones[boneIndex(bone)].display.get() : nullptr;
}

void Armature::update(float seconds) {
  for (const BoneState& bone : mBones) {
    // Displays are driven from here, at their own speed times this one, even while this armature
    // is stopped.
    if (bone.display) bone.display->update(seconds * mSpeed);
  }
  if (isPlaying()) advance(seconds * kFramesPerSecond * mSpeed);
}

void Armature::advance(float frames) {
  const auto length = static_cast<float>(duration());
  float target = mFrame + frames;
  // One round for each pass completed. At frame 9.5 of 10, a step of 1.5 gives 11: the events up
  // to 10 go out, the pass ends and the target becomes 1. The loop ends because readMovement
  // accepts no movement shorter than one frame. The tolerance can end a pass slightly early, and
  // max keeps the remainder from going negative.
  for (; target + kFrameTolerance >= length; target = std::max(target - length, 0.f)) {
    if (!sendEventsUpTo(length) || !finishPass()) return;
  }
  // An event just ahead of the target, within the tolerance, is sent now; mNextEvent has then
  // passed it, so it is not repeated.
  if (sendEventsUpTo(target + kFrameTolerance)) mFrame = target;
}

bool Armature::sendEventsUpTo(float frame) {
  const auto& events = mData->movements[mMovement].events;
  const auto commands = mCommands;
  const bool wasRunning = isRunning();
  while (mNextEvent < events.size() && static_cast<float>(events[mNextEvent].frame) <= frame) {
    // Advanced before the handler runs, so that a gotoFrame inside it is not disturbed afterwards.
    const auto& event = events[mNextEvent++];
    // Lets the handler see the armature at the event's own frame, even when the update jumps far
    // beyond it.
    mFrame = static_cast<float>(event.frame);
    // A copy, since the handler may replace itself.
    if (const auto handler = mFrameHandler) handler(*this, event.name);
    // Entering or leaving the running state counts as a takeover too, and the remaining events are
    // then not sent by this call.
    if (commands != mCommands || wasRunning != isRunning()) return false;
  }
  return true;
}

bool Armature::sendMovementEvent(MovementEvent event) {
  const auto commands = mCommands;
  const bool wasRunning = isRunning();
  if (const auto handler = mMovementHandler) handler(*this, event, mMovement);
  return commands == mCommands && wasRunning == isRunning();
}

bool Armature::finishPass() {
  if (mLooping) {
    // Rewinds before the event, so a handler's own play is not undone. The command it counts comes
    // before sendMovementEvent takes its snapshot and is not mistaken for the handler's.
    gotoFrame(0);
    return sendMovementEvent(MovementEvent::LoopComplete);
  }
  mFrame = static_cast<float>(duration());
  // Cleared before the event, so that a handler can play the next movement. Returning false in
  // either case keeps advance from overwriting the frame.
  mPlaying = false;
  sendMovementEvent(MovementEvent::Complete);
  return false;
}

void Armature::poseBones() const {
  // Starts from the rest pose, since a movement may have no track for some bones or channels.
  for (std::size_t i = 0; i < mBones.size(); ++i) mBones[i].pose = mData->bones[i].rest;
  if (mMovement != kNoMovement) {
    for (const auto& track : mData->movements[mMovement].tracks)
      mBones[track.bone].pose[track.channel] = track.at(mFrame);
  }
  // A parent always comes before its children in the data, so one pass forward finds its transform
  // and opacity complete.
  for (std::size_t i = 0; i < mBones.size(); ++i) {
    BoneState& bone = mBones[i];
    BonePose& pose = bone.pose;
    bone.transform = Transform::of({pose[kX], pose[kY]}, pose[kRotation], {pose[kScaleX], pose[kScaleY]});
    if (const int parent = mData->bones[i].parent; parent >= 0) {
      bone.transform = mBones[parent].transform * bone.transform;
      pose[kOpacity] *= mBones[parent].pose[kOpacity];
    }
  }
}

void Armature::draw(DrawList& list, const DrawState& state) const {
  poseBones();
  for (const int index : mData->drawOrder) {
    const BoneState& bone = mBones[index];
    const auto& data = mData->bones[index];
    // The opacity set by setBoneOpacity is applied here and not in the pose, so it does not reach
    // child bones; neither does hiding a bone.
    const float opacity = std::min(bone.pose[kOpacity] * bone.opacity, 1.f);
    if (!bone.visible || !(opacity > 0)) continue;

    DrawState own{state.transform * bone.transform, state.color.withAlpha(static_cast<int>(state.color.a * opacity)),
                  state.paint, state.streamed};
    // A blend mode set on the node wins over the bone's additive one.
    if (data.additive && own.paint.blend == kBlendNormal) own.paint.blend = kBlendAdditive;
    const float shown = bone.pose[kPicture];
    // A display replaces the picture whatever the picture channel says, and takes over the bone's
    // transform, colour and paint.
    if (bone.display) {
      bone.display->draw(list, own);
    } else if (shown >= 0 && shown < static_cast<float>(data.pictures.size())) {
      const auto& picture = data.pictures[static_cast<std::size_t>(shown)];
      if (!picture.source.empty()) list.quad(*mData->atlas, picture.source, picture.target, own);
    }
  }
}

}  // namespace velk
