/*
 * Turns touches on the hero cards into commands or item uses, and shows each hero's portrait,
 * level, stars and SP. build must run first, since it fills the card and bar handles that the rest
 * uses. A touch enters at menuPressBoard, which either hands the slot to the item strip or lets
 * gestureOf name a command; obey then checks that against the turn rules and the tutorial before
 * the battle gets it.
 */
#include "battle/view/controls/HeroCards.h"

#include "battle/rules/Targets.h"
#include "battle/view/FightScreen.h"
#include "core/ui/Counts.h"
#include "core/ui/Tints.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

constexpr float kHeldScale = 1.05f;

// Stops the running resize first, so that a quick press and release do not scale the card against
// each other.
void resize(const Ui& card, float scale) { card.stopActions().run(act::scaleTo(0.1f, scale)); }

}  // namespace

void HeroCards::build() {
  const Ui ui = mScreen.stage.layout();
  for (int slot : kHeroSlots) {
    mCards[slot] = ui("paneBtn{}", slot).onTouch([this, slot](const Touch& touch) { menuPressBoard(slot, touch); });
    mHeadMpBar[slot] = ui("barHead{}Mp", slot);
  }
}

void HeroCards::refresh() {
  for (int slot : kHeroSlots) {
    const Ui& card = mCards[slot];
    const bool held = mScreen.field().has(slot);
    card("imgHead{}Bg", slot).picture(held ? "img/fight/card.png" : "img/ui_312.png");
    card("paneHeadChild{}", slot).visible(held);
    // An empty slot gets 0, which also stops a glow left by a hero who stood there before.
    showSp(slot, held ? mScreen.field().peek(slot, NPC_ATT_SP) : 0);
    close(slot);
    if (held) showHero(slot);
  }
}

void HeroCards::showHero(int slot) {
  const CNpc& hero = mScreen.field().unit(slot);
  const Ui& card = mCards[slot];
  card("imgHead{}", slot).picture(portraitOf(hero.GetAtt(NPC_ATT_NPC_ID)));
  card("labelHead{}Name", slot).text(hero.GetTemplate().GetName());
  card("nHead{}Lv", slot).text(hero.GetAtt(NPC_ATT_LEVEL));
  for (int star = 0; star < kStarCount; ++star) {
    // The attribute counts from 0: a value of 2 lights stars 0, 1 and 2, so three are shown.
    card("imgHead{}Star{}", slot, star).visible(star <= hero.GetAtt(NPC_ATT_STAR));
  }
}

void HeroCards::open(int slot) { mCards[slot].touch(true).color(kWhite); }

void HeroCards::close(int slot) { resize(mCards[slot].touch(false).color(kGreyedOut), 1); }

void HeroCards::closeAll() {
  for (int slot : kHeroSlots) close(slot);
}

void HeroCards::SetConsolePaneEnable() {
  if (!Targets::anyEnemyLives(mScreen.field())) closeAll();
}

void HeroCards::showSp(int slot, int points) {
  const std::string glow = fmt::format("Blue{}", slot);
  mHeadMpBar[slot].percent(points);
  if (points >= kFullSp) {
    mCards[slot].play(glow);
    CUserData::SetFightBoardLight(mCards[slot]);
  } else {
    mCards[slot].stop(glow);
    CUserData::SetFightBoardNormal(mCards[slot]);
  }
}

void HeroCards::showSpGain(int slot, int gain, int points) {
  showSp(slot, points);
  if (points >= kFullSp) return;
  const Ui marker = mHeadMpBar[slot].add(Ui::makeImage("img/ui_600.png")).position(0, -20).cascadeOpacity().opacity(0);
  marker.add(Ui::makeDigits(gain, "img/ui_597.png", {24, 32})).anchor(0, 0.5f).position(marker.width() / 2, 0);
  marker.run(riseAndFade(1));
}

void HeroCards::menuPressBoard(int slot, const Touch& touch) {
  const Ui& card = mCards[slot];
  const int lesson = mScreen.tutorial.step();
  const bool taught = isCardLesson(lesson) || lesson == kLessonItem;
  const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  // Comes before the checks below, so a card that closes under the finger still loses its hint on
  // release.
  if (released && !taught) mHint.HideBisha();
  if (mScreen.stage.inCutScene() || !card.touch() || !Targets::anyEnemyLives(mScreen.field())) return;

  if (touch.phase == TouchPhase::Began) {
    if (!taught) mHint.ShowBisha12(slot);
    return resize(card, kHeldScale);
  }
  // Leaving the card counts as the end of the gesture, so a swipe acts without waiting for the
  // finger to lift.
  if (!released && card.contains(touch.position)) return;
  const std::optional<Command> command = gestureOf(slot, touch);
  resize(card, 1);
  if (lesson == kLessonItem) return;
  if (mScreen.items.isChoosing()) {
    // Only a lifted finger spends the item; sliding off or a cancelled touch leaves the choice as
    // it is.
    if (touch.phase == TouchPhase::Ended) mScreen.items.useOn(slot);
  } else if (command) {
    obey(slot, *command);
  }
}

// A finger that leaves the card sideways means nothing.
std::optional<Command> HeroCards::gestureOf(int slot, const Touch& touch) const {
  const Rect card = mCards[slot].worldBounds();
  if (touch.position.x < card.x || touch.position.x > card.right()) return std::nullopt;
  // World y grows upwards: for a card from y 20 to 120, 130 gives Skill1, 10 gives Skill2 and 60
  // gives Attack.
  if (touch.position.y > card.top()) return Command::Skill1;
  return touch.position.y < card.y ? Command::Skill2 : Command::Attack;
}

void HeroCards::obey(int slot, Command command) {
  Battlefield& field = mScreen.field();
  Log::debug("22222222222222222222");
  if (!field.isActive(slot) || !Turns::canObey(field, slot, command)) return;
  // A refused gesture returns before onCommand, so the lesson keeps its dialog and its pointing
  // hand.
  if (!mScreen.tutorial.accepts(slot, command)) return;
  mScreen.tutorial.onCommand();
  mHint.HideBisha();
  mScreen.battle.command(slot, command);
}

}  // namespace velk
