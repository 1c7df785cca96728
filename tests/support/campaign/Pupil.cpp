/*
 * Follows the tutorial as a loop of looking and obeying: awaitCue steps the game until currentCue
 * finds something to do, and playTutorial carries it out. What to do is read from the shown nodes,
 * such as a hand, a drag hint, a known button or spoken text, and not from a script of steps.
 * currentCue tries these in a fixed order, so its order decides what is touched when several are
 * on screen.
 */
#include "support/campaign/Pupil.h"

#include "battle/view/FightScreen.h"
#include "core/CPrintText.h"
#include "hub/VantoGUIWorld.h"
#include "hub/guide/HubDialog.h"
#include "support/board/BoardPlay.h"
#include "support/fighting/Fighting.h"

namespace velk {
namespace {

constexpr int kMostCues = 400;
// The longest walk, or a round of a fight.
constexpr int kPatienceFrames = 20 * kFramesPerSecond;
constexpr int kFramesBetweenLooks = 12;
constexpr int kDragHintTag = 7788;
constexpr Vec2 kOpenSky{320, 1000};

// Buttons that need no hand, being the one way on.
constexpr const char* kPrompts[] = {"btnQuickStart", "paneStory0", "paneStory1",     "btnTeamLevelOk",
                                    "btnFightEndOk", "btnErrorOk", "btnAlertCancel", "btnAlertOk"};
constexpr const char* kBoardPrompts[] = {"btnNoticeOk", "btnBag0", "btnBag1",        "btnBag2",
                                         "btnBag3",     "btnBag4", "btnUiFbEndQuit", "paneGo"};

// A hidden node cuts off its whole subtree, so a child that is itself visible is not reported
// under a hidden parent.
void visitShown(Node& node, const std::function<void(Node&)>& visit) {
  if (!node.isShown()) return;
  visit(node);
  for (const auto& child : node.children()) visitShown(*child, visit);
}

std::vector<Ui> holdersOf(int tag) {
  std::vector<Ui> holders;
  visitShown(*Director::get().scene(), [&](Node& node) {
    // The mark is only a sign; its parent is the widget to touch. Marks that lie outside the
    // design area are ignored.
    const Ui mark(&node);
    if (node.tag() == tag && Rect({}, kDesignSize).contains(mark.worldPosition())) holders.push_back(mark.parent());
  });
  return holders;
}

bool isSpokenTo(const Player& player) {
  if (const auto* hub = player.screen<VantoGUIWorld>()) {
    return hub->GetStat() != WORLD_STAT_CREATED && hub->dialog().isShown();
  }
  if (const auto* board = player.screen<VantoGUIFbMap>()) return board->stat() == FBMAP_STAT_DIALOG;
  // Elsewhere, any shown line with text in it counts as speech.
  bool typed = false;
  visitShown(*Director::get().scene(), [&](Node& node) {
    if (const auto* line = dynamic_cast<CPrintText*>(&node)) typed = typed || !line->text().empty();
  });
  return typed;
}

Cue tapOn(Player& player, const Ui& widget) {
  // The widget is captured by value but the player by reference, so a cue must not outlive its
  // player.
  return {widget.name(), [&player, widget] { player.tap(widget); }};
}

// On a hero's card the hand comes with an arrow for a swipe.
Cue underHand(Player& player, const Ui& widget) {
  if (!fightOnScreen() || !player.shown("paneEffect")) return tapOn(player, widget);
  // A plain tap would not answer a lesson in swiping, so the command is given for the pupil's
  // slot.
  const Command swipe = player.user().GetTeachStep() == kLessonSwipeUp ? Command::Skill1 : Command::Skill2;
  return {widget.name(), [&player, swipe] { command(player, kPupilSlot, swipe); }};
}

std::optional<Cue> currentCue(Player& player) {
  for (const Ui& widget : pointedAt()) {
    if (player.canTap(widget)) return underHand(player, widget);
  }
  for (const Ui& widget : holdersOf(kDragHintTag)) {
    if (!player.canTap(widget)) continue;
    return Cue{widget.name(), [&player, widget] { player.dragOnto(widget, "paneHeroBg0"); }};
  }
  // The name has to be filled in first, so this button is not among the plain prompts.
  if (player.canTap("btnInputNameOk")) {
    return Cue{"btnInputNameOk", [&player] { player.tap("btnInputNameRand").tap("btnInputNameOk"); }};
  }
  for (const char* button : kPrompts) {
    if (player.canTap(button)) return tapOn(player, player.widget(button));
  }
  if (isSpokenTo(player)) return Cue{"line", [&player] { player.tapAt(kOpenSky); }};
  if (const auto fight = fightOnScreen()) {
    // A decided fight asks for nothing more until its end button can be tapped, which the prompts
    // above catch. Without this the fight would be played again.
    if (fight->GetResult() != FIGHT_RESULT_NONE) return std::nullopt;
    if (player.user().mGameStat == GAME_STAT_TEACH_FIGHT) {
      const Ui card = fight->screen()->cards.card(kPupilSlot);
      // In the teaching fight only the pupil's card is touched, and while it cannot be tapped
      // there is no cue.
      return player.canTap(card) ? std::optional(tapOn(player, card)) : std::nullopt;
    }
    return Cue{"fight", [&player] { playFight(player); }};
  }
  // The die's pane is last in the list, so notices, bags and the end screen are dealt with before
  // the next throw.
  for (const char* button : kBoardPrompts) {
    if (player.screen<VantoGUIFbMap>() && player.canTap(button)) return tapOn(player, player.widget(button));
  }
  return std::nullopt;
}

}  // namespace

std::vector<Ui> pointedAt() { return holdersOf(TAG_HAND); }

bool isTutorialOver(const Player& player) { return player.user().GetTeachStep() == TEACH_STEP_END; }

std::optional<Cue> awaitCue(Player& player) {
  // The patience starts anew with each cue. At 60 frames a second it would allow 1200 frames, or
  // 100 looks.
  for (int frames = 0; frames < kPatienceFrames && !isTutorialOver(player); frames += kFramesBetweenLooks) {
    if (auto cue = currentCue(player.step(kFramesBetweenLooks))) return cue;
  }
  return std::nullopt;
}

void playTutorial(Player& player, const std::function<void(const Cue&)>& beforeEach) {
  for (int cues = 0; cues < kMostCues; ++cues) {
    const auto cue = awaitCue(player);
    if (!cue) break;
    // Runs before the cue is obeyed, so the caller still sees the screen that asked for it.
    if (beforeEach) beforeEach(*cue);
    cue->obey();
  }
  // The loop also stops at a stall or after kMostCues, so leaving it does not prove that the
  // tutorial is over.
  player.waitUntil([&] { return isTutorialOver(player); }, 1);
}

}  // namespace velk
