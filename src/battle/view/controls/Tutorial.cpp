#include "battle/view/controls/Tutorial.h"

#include "battle/rules/Skills.h"
#include "battle/view/FightScreen.h"

namespace velk {
namespace {

using Skills::isOneOf;

constexpr int kFleeingSlot = 8;

// At these steps a tap does not go on with the dialog: the player has a card or an item to use.
bool waitsForGesture(int step) { return isOneOf(step, {kLessonTap, kLessonSwipeUp, kLessonSwipeDown, kLessonItem}); }

Command gestureOf(int lesson) {
  if (lesson == kLessonTap) return Command::Attack;
  return lesson == kLessonSwipeUp ? Command::Skill1 : Command::Skill2;
}

}  // namespace

void Tutorial::ReadDialog(int table) {
  mDialog.load(table);
  mTaught = true;
  mScreen.layer.onTouch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::Began) onTouchBegan();
  });
}

int Tutorial::step() const { return mTaught ? mScreen.user.GetTeachStep() : TEACH_STEP_END; }

void Tutorial::begin() {
  mScreen.stage.layout().touch(false);
  mScreen.layer.setTouchEnabled(true);
  mScreen.items.setUsable(false);
  mDialogOn = true;
  // A wave walks in to a line at the story's own steps; at any other, the next tap brings one.
  const bool speaks = isOneOf(step(), {kLessonOpening, kLessonTap, kLessonFlight});
  if (isOneOf(step(), {kLessonTap, kLessonFlight})) NextDialog(true);
  if (speaks && mDialog.hasLine(step())) return ShowDialog();
  if (!speaks && mDialog.hasLine(step()) && !waitsForGesture(step())) return;
  // No tap would ever start this wave.
  endDialog();
  mScreen.StartPlay();
}

void Tutorial::takeOver() {
  pupilCard().touch(false);
  mScreen.items.lock();
  NextDialog(true);
  ShowDialog();
}

void Tutorial::onRoundChange() {
  if (step() != kLessonSwipeDown) return;
  NextDialog(true);
  ShowDialog();
}

void Tutorial::pointAtCard() {
  if (!isCardLesson(step()) || !mScreen.field().has(kPupilSlot)) return;
  CUserData::SetHandOn(pupilCard(), true, true);
  if (gestureOf(step()) == Command::Skill1) mScreen.cards.hint().ShowBisha(kPupilSlot);
  if (gestureOf(step()) == Command::Skill2) mScreen.cards.hint().ShowDownBisha(kPupilSlot);
}

// A hero who cannot make the lesson's gesture may make any, or the fight would never go on.
bool Tutorial::accepts(int slot, Command command) const {
  if (!isCardLesson(step())) return true;
  const Command wanted = gestureOf(step());
  const Battlefield& field = mScreen.field();
  const bool lacksSp = wanted != Command::Attack && field.peek(slot, NPC_ATT_SP) < kFullSp;
  const bool lacksStars = wanted == Command::Skill2 && field.peek(slot, NPC_ATT_STAR) < kStarsForSkill2;
  return command == wanted || lacksSp || lacksStars;
}

void Tutorial::onCommand() {
  if (!isCardLesson(step())) return;
  mScreen.stage.brighten();
  mDialog.CloseDialog();
  CUserData::SetHandOff(pupilCard());
}

void Tutorial::onItemChosen(const Ui& itemCard) {
  if (step() == kLessonFinish) mScreen.cards.hint().HideBisha();
  if (step() != kLessonItem) return;
  mScreen.user.AddTeachStep();
  CUserData::SetHandOff(itemCard);
  mScreen.cards.open(kPupilSlot);
  CUserData::SetHandOn(pupilCard(), true, true);
  mDialog.CloseDialog();
}

void Tutorial::onItemUsed() {
  if (step() != kLessonFinish) return;
  endDialog();
  CUserData::SetHandOff(pupilCard());
}

void Tutorial::onTouchBegan() {
  if (!mDialogOn || !mDialog.hasLine(step()) || waitsForGesture(step())) return;
  if (NextDialog(false) && !mScreen.items.isChoosing()) ShowDialog();
}

void Tutorial::ShowDialog() {
  if (step() == kLessonFlight) return letEnemyFlee();
  if (isOneOf(step(), {kLessonTap, kLessonSwipeUp, kLessonSwipeDown})) mScreen.StartPlay();
  if (step() == kLessonItem) teachItem();
  if (mDialog.hasLine(step())) {
    mDialog.show(step());
  } else {
    endDialog();
  }
}

// Without `force`, a tap first completes the line that is being typed.
bool Tutorial::NextDialog(bool force) {
  if (!force && !mDialog.press()) return false;
  mScreen.user.AddTeachStep();
  return true;
}

void Tutorial::endDialog() {
  mDialog.CloseDialog();
  mDialogOn = false;
}

void Tutorial::letEnemyFlee() {
  if (mScreen.units.has(kFleeingSlot)) mScreen.units[kFleeingSlot].flee();
  mScreen.battle.skipToNextWave();
  endDialog();
}

void Tutorial::teachItem() {
  if (!mScreen.battle.items().inStock(0)) return mScreen.user.AddTeachStep();
  mScreen.cards.closeAll();
  CUserData::SetHandOn(mScreen.items.offerFirst(), true, false);
}

Ui Tutorial::pupilCard() const { return mScreen.cards.card(kPupilSlot); }

}  // namespace velk
