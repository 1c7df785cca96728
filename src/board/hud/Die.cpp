/*
 * Animates the die as a chain of short flights between the screen's edges. `PressBtnGo` starts the
 * chain, and each flight's end calls `callShaiziPox` for the next edge. `release` only clears
 * `mHeld`; the chain notices this at the left edge and calls `land`. That reports the throw, flies
 * the die to its resting place, shows the face and finally puts the image back on the panel.
 */
#include "board/hud/Die.h"

#include <algorithm>

#include "core/model/Random.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

// The edge that the die flies to next.
enum Phase : int { kToRight, kToTop, kToLeft, kToBottom, kPhaseCount };

constexpr float kRestScale = 0.6f;
constexpr int kPictureBeforeOne = 155;

// For a length of 960 this is 320 plus `GetRandNum(320)`, which keeps the bounces away from the
// corners.
float inMiddleThird(float length) { return length / 3 + GameTools::GetRandNum(static_cast<int>(length / 3)); }

Vec2 bouncePoint(int phase) {
  const auto [width, height] = kDesignSize;
  switch (phase) {
    case kToRight: return {width, inMiddleThird(height)};
    case kToTop: return {inMiddleThird(width), height};
    case kToLeft: return {0, inMiddleThird(height)};
    default: return {inMiddleThird(width), 0};
  }
}

}  // namespace

Die::Die(std::function<int()> face, std::function<void()> onThrown)
    : mFace(std::move(face)), mOnThrown(std::move(onThrown)) {}

void Die::attach(const Ui& hud) {
  mImage = hud["imgGoShaizi"];
  // The resting place is read from the fresh layout, before any throw has moved the image.
  mRest = mImage.position();
  mRolling = false;
}

void Die::PressBtnGo() {
  Log::debug("ShaiNext:{}", mFace());
  mRolling = mHeld = true;
  // Stopping the actions also cancels a `putBack` still pending from the last throw, which would
  // pull the new one back to the panel.
  mImage.stopActions().clearNodes().opacity(0).loop("Go");
  mImage.attach(Armature::create("ani/aniRollShai"))->play(0, Armature::Loop::Forever);
  callShaiziPox(kToRight);
}

void Die::callShaiziPox(int phase) {
  // Tested only when the bottom is next, so even a quick tap gives three flights of 0.14 s, or
  // 0.42 s, before the die comes down.
  if (phase == kToBottom && !mHeld) return land();
  constexpr float kSeconds = 0.14f;
  mImage.run(act::sequence(act::together(act::scaleTo(kSeconds, 1), act::moveTo(kSeconds, bouncePoint(phase))),
                           act::call([this, phase] { callShaiziPox((phase + 1) % kPhaseCount); })));
}

void Die::land() {
  mRolling = false;
  mImage.stop("Go").stopActions();
  mImage.run(act::sequence(act::sineOut(act::moveTo(0.5f, kDieLanding)), act::call([this] { callRemoveRollShai(); }),
                           act::delay(2), act::fadeOut(0.3f), act::call([this] { putBack(); })));
  // Called as the descent begins. The face is not read until the flight ends, half a second later.
  mOnThrown();
}

void Die::callRemoveRollShai() {
  // Face 1 shows picture 156 and face 6 picture 161; anything outside 1 to 6 is clamped, so 0
  // shows as 1.
  mImage.clearNodes().opacity(255).picture("img/ui_{}.png", kPictureBeforeOne + std::clamp(mFace(), 1, 6));
}

// Ends the throw without calling `mOnThrown`.
void Die::cancel() {
  mRolling = false;
  mImage.stop("Go").stopActions().clearNodes();
  putBack();
}

void Die::putBack() { mImage.position(mRest).opacity(255).scale(kRestScale); }

}  // namespace velk
