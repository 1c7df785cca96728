/*
 * Drives one body through its poses, with the armature's frame events ending most of them. While
 * the unit acts, its events go to the action's handler; otherwise OnArmAniEnd uses them to end a
 * reel or a death. A reel leads back to standing or on to a fall, and a death leads to revival, to
 * standing up or to lying down for good. Movements pass through mPose, so a method that changes
 * the pose also decides which later events count.
 */
#include "battle/view/stage/UnitView.h"

#include <cmath>
#include <utility>

#include "battle/rules/Buffs.h"
#include "battle/view/FightScreen.h"
#include "battle/view/playback/DropBoxes.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {
namespace {

constexpr float kLeaderScale = 1.2f;
constexpr int kShadowTag = 0;
constexpr int kHealingZ = 20000;
constexpr int kTravelling = 3;  // an action's tag

}  // namespace

// A body that already runs only gets the new speed, so its running cycle does not start over.
void startRunning(Armature& body, float speed) {
  if (body.movement() != kRun) body.play(kRun);
  body.setSpeed(2 * speed);
}

UnitView::UnitView(FightScreen& screen, int slot) : mScreen(screen), mSlot(slot) {
  const Battlefield& field = screen.field();
  mBody = screen.stage.scene().add(
      CUserData::ReadArmatureNpc(field.trait(slot, TMPL_ATT_ROLE), field.peek(slot, NPC_ATT_STAR)),
      FightStage::GetNpcZOrder(slot), FightStage::GetNpcTag(slot));
  // The scale must be set before faceEnemies, which takes the horizontal scale from the vertical
  // one.
  mBody->setScale(screen.user.GetFightArmScale() * (screen.battle.waves().isLeader(slot) ? kLeaderScale : 1));
  faceEnemies();

  mShadow = mBody->add(makeShadow(), 0, kShadowTag);
  addDust(*mBody);
  mBody->onFrameEvent([this](Armature&, const std::string& event) { OnArmAniEnd(event); });
}

// The horizontal scale is negative for a body that faces left, and a width must not be.
float UnitView::width() const { return mBody->contentSize().width * std::abs(mBody->scaleX()); }

void UnitView::play(Movement movement) { mBody->setSpeed(mScreen.stage.speed()).play(movement); }

// Working from the vertical scale, which turning never changes, gives the same result however
// often the body has been turned before.
void UnitView::faceEnemies() { mBody->setScaleX(isHero(mSlot) ? mBody->scaleY() : -mBody->scaleY()); }

void UnitView::setZOrder(int z) {
  mBody->setZOrder(z);
  mScreen.bars.floatingBar(mSlot).z(z);
}

void UnitView::travel(float delay, Vec2 destination, float halfSeconds, std::function<void()> onHalfway,
                      std::function<void()> onArrival) {
  // The midpoint is worked out now, before the delay: from x 100 to x 500 the body passes 300 when
  // onHalfway runs. The tag lets a new journey replace an unfinished one, whose callbacks then no
  // longer come.
  Ui(mBody)
      .stopAction(kTravelling)
      .run(act::sequence(act::delay(delay), act::moveTo(halfSeconds, (position() + destination) / 2),
                         act::call(std::move(onHalfway)), act::moveTo(halfSeconds, destination),
                         act::call(std::move(onArrival))),
           kTravelling);
  // The bar covers the whole way in one move of twice halfSeconds after the same delay, which
  // keeps it above the body.
  const Action follow = act::moveTo(2 * halfSeconds, destination + mScreen.bars.floatingOffset(mSlot));
  mScreen.bars.floatingBar(mSlot).stopAction(kTravelling).run(act::sequence(act::delay(delay), follow), kTravelling);
}

void UnitView::walkIn(std::function<void()> onArrival) {
  const Vec2 home = mScreen.stage.GetNpcPos(mSlot);
  const float way = kDesignSize.width / 2;
  mPose = Pose::Acting;
  startRunning(*mBody, mScreen.stage.speed());
  mBody->setPosition(home + Vec2(isHero(mSlot) ? -way : way, 0));
  // The unit is back in the standing pose before onArrival runs, so whatever the arrival starts
  // finds it ready.
  mBody->run(act::sequence(act::moveTo(way / kRunPace, home), act::call([this] {
                             play(kStand);
                             endAction();
                           }),
                           act::call(std::move(onArrival))));
}

void UnitView::flee() {
  mFleeing = true;
  mPose = Pose::Acting;
  turnAbout();
  play(kRun);
  // The body outlives this view when the next wave takes the slot. Its event handlers are cleared
  // because they refer to the view, and its tag is given up because the slot's next body uses the
  // same one.
  mBody->onFrameEvent({}).onMovementEvent({}).setCascadeOpacity(true).setTag(kNoTag);
  mBody->run(act::together(act::moveBy(0.5f, {500, 0}), act::fadeTo(0.5f, 0)));
}

void UnitView::leave() {
  // A fleeing body stays on the scene so that its run can play to the end.
  if (!mFleeing) mBody.remove();
}

void UnitView::beginAction(EventHandler handler) {
  mPose = Pose::Acting;
  mActionHandler = std::move(handler);
}

void UnitView::endAction() {
  mPose = Pose::Standing;
  mActionHandler = {};
}

void UnitView::dodge() {
  // In another pose the unit has a movement of its own to finish, which standing would cut short.
  if (mPose == Pose::Standing) play(kStand);
}

void UnitView::reel() {
  if (mPose == Pose::Acting) return;
  mPose = Pose::Reeling;
  playUntil(kReel, "attackedend");
}

void UnitView::fall() {
  mPose = Pose::Dying;
  playUntil(kDie, "dieend");
  mScreen.buffs.shatterIce(mSlot);
  if (isHero(mSlot)) {
    // The exchange marks the drop as checked, so a unit that falls a second time throws no more
    // boxes.
    if (!mScreen.field().isLive(mSlot)) mScreen.cards.close(mSlot);
  } else if (!mScreen.field().isLive(mSlot) && !std::exchange(mDropChecked, true)) {
    throwDropBoxes(mScreen, mSlot);
  }
}

void UnitView::rally() {
  if (!hasFallen()) return;
  play(kCheer);
  // Leaving the dying pose makes a late "dieend" harmless, as it would otherwise still finish the
  // death. A unit that is reviving or down only plays the cheer and keeps its pose.
  if (mPose == Pose::Dying) mPose = Pose::Standing;
}

void UnitView::rise() {
  if (!hasFallen()) return;
  mPose = Pose::Standing;
  play(kStand);
}

void UnitView::showHealing() {
  mBody->add(Particles::create("par/par202.plist"), kHealingZ, 1)
      ->setScale(4)
      .run(act::sequence(act::delay(0.5f), act::fadeOut(0.5f), act::removeSelf()));
}

void UnitView::OnArmAniEnd(const std::string& event) {
  if (mPose == Pose::Acting) {
    // A copy: the event may end the action.
    if (const EventHandler handler = mActionHandler) handler(event);
  } else if (mPose == Pose::Reeling && (event == "attackedend" || event == "huadaoend")) {
    recover();
  } else if (mPose == Pose::Dying && event == "dieend") {
    finishDying();
  } else if (event == "missend") {
    dodge();
  }
}

// A body whose files are missing sends no events, and the fight must go on all the same.
void UnitView::playUntil(Movement movement, const char* endEvent) {
  play(movement);
  // For a movement that the body lacks, the end event is sent by an action instead, so the pose
  // still comes to its end.
  if (!canPlay(movement)) mBody->run(act::call([this, endEvent] { OnArmAniEnd(endEvent); }));
}

// Blows land in another order than they were resolved in, so the health shown may run out before the unit's does.
void UnitView::recover() {
  const Battlefield& field = mScreen.field();
  // When the number shown has run out, it is set to the unit's health in the rules. If that is
  // gone too the unit falls, otherwise it stands up with the corrected number.
  if (mScreen.bars.shown(mSlot) < 1) {
    mScreen.bars.show(mSlot, field.peek(mSlot, NPC_ATT_HP));
    if (!field.hasHealth(mSlot)) return fall();
  }
  mPose = Pose::Standing;
  play(kStand);
}

void UnitView::finishDying() {
  Battlefield& field = mScreen.field();
  // The revival buff is looked at first, since the steps below remove every buff. Without it, a
  // unit that has regained health meanwhile gets up; rise accepts it because the pose is still
  // Dying.
  if (field.unit(mSlot).CheckBuff(BUFF_FUHUO)) {
    mPose = Pose::Reviving;
    return mScreen.buffs.showRevival(mSlot);
  }
  if (field.hasHealth(mSlot)) return rise();
  mPose = Pose::Down;
  mBody->stop();
  mShadow->run(act::fadeTo(0.2f, 0));
  field.mSlotDown[mSlot] = true;
  Buffs::RemoveNpcAllBuff(field, mSlot);
  mScreen.bars.floatingBar(mSlot).stopActions().opacity(0);
}

}  // namespace velk
