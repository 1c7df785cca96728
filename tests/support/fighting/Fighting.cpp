/*
 * Finds the fight in the running scene, plays it by touches and leaves it by its result screen.
 * While `playFight` waits for a result, its condition also makes the next gesture, which `act`
 * picks from the cards, the item in use and the tutorial step.
 */
#include "support/fighting/Fighting.h"

#include "battle/view/FightScreen.h"

namespace velk {
namespace {

constexpr float kLongestFight = 1800;
constexpr Vec2 kOpenSky{320, 1000};
constexpr float kSwipeLength = 115;

VantoGUIFight* findFight(Node& node) {
  if (auto* fight = dynamic_cast<VantoGUIFight*>(&node)) return fight;
  for (const auto& child : node.children()) {
    if (VantoGUIFight* fight = findFight(*child)) return fight;
  }
  return nullptr;
}

// Below full SP the hero can just attack, and the tap lesson wants a plain tap even at full SP.
// The swipe-up lesson forces the first skill, however many stars the hero has.
Command bestCommand(FightScreen& screen, int slot) {
  if (screen.tutorial.step() == kLessonTap || screen.field().peek(slot, NPC_ATT_SP) < kFullSp) return Command::Attack;
  const bool second =
      screen.tutorial.step() != kLessonSwipeUp && screen.field().peek(slot, NPC_ATT_STAR) >= kStarsForSkill2;
  return second ? Command::Skill2 : Command::Skill1;
}

// One gesture, if the fight is waiting for any.
void act(Player& player, FightScreen& screen) {
  // Cards come before the tutorial's own taps, and the return ends the turn after one command, so
  // the next is chosen from the state that this one leaves.
  for (int slot : kHeroSlots) {
    if (!screen.cards.card(slot).touch() || !player.canTap(screen.cards.card(slot))) continue;
    return command(player, slot, screen.items.isChoosing() ? Command::Attack : bestCommand(screen, slot));
  }
  if (screen.tutorial.step() == kLessonItem) {
    player.tap("paneItem0");
  } else if (screen.tutorial.step() < TEACH_STEP_FIGHT_DONE) {
    player.tapAt(kOpenSky);
  }
}

}  // namespace

Handle<VantoGUIFight> fightOnScreen() { return findFight(*Director::get().scene()); }

void command(Player& player, int slot, Command command) {
  const std::string card = fmt::format("paneBtn{}", slot);
  if (command == Command::Attack) {
    player.tap(card);
  } else {
    player.drag(card, {0, command == Command::Skill1 ? kSwipeLength : -kSwipeLength});
  }
}

int playFight(Player& player, Where where) {
  player.waitUntil([] { return fightOnScreen() && fightOnScreen()->screen(); }, Player::kPatience, where);
  // The tutorial takes its fight away as soon as it is over.
  const std::shared_ptr<VantoGUIFight> fight = fightOnScreen().lock();
  // The shared pointer keeps the result readable once the scene has dropped the fight. The result
  // is read again after the gesture, which may itself have ended the fight.
  player.waitUntil(
      [&] {
        if (fight->GetResult() == FIGHT_RESULT_NONE) act(player, *fight->screen());
        return fight->GetResult() != FIGHT_RESULT_NONE || !fight->isRunning();
      },
      kLongestFight, where);
  return fight->GetResult();
}

void leaveFight(Player& player, Where where) {
  // Several level-up panels may come in a row: each pass waits for either button, and taps on
  // while it is a panel's.
  const auto levelUp = [&] { return player.shown("btnTeamLevelOk"); };
  const auto canGoOn = [&] { return levelUp() || player.canTap("btnFightEndOk"); };
  while (player.waitUntil(canGoOn, Player::kPatience, where), levelUp()) player.tap("btnTeamLevelOk", where);
  player.tap("btnFightEndOk", where).waitUntil([] { return !fightOnScreen(); }, Player::kPatience, where);
}

}  // namespace velk
