/*
 * Shows the end of a fight once: ShowFightEnd loads the layout, wires its buttons, and lets popUp
 * fade and spring the parts in. The opening action then calls the win or the lose step, which
 * plays the fanfare and, after a win, lays out the items. The party's progress exists only from
 * ShowFightEnd on, and the score is passed to it when it comes. The Ok button and the links both
 * close the fight by setting the battle's state.
 */
#include "battle/view/result/ResultScreen.h"

#include "battle/view/FightScreen.h"
#include "core/ui/Counts.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

constexpr int kColumns = 3;
constexpr int kVisibleRows = 2;
constexpr float kButtonScale = 1.3f;
// Each comes in a tenth of a second after the one before, so more would keep the player waiting.
constexpr std::size_t kMostWinnings = 30;

// After a defeat, each of these leads to a feature of the hub.
struct Link {
  const char* button;
  AfterCmd command;
  int argument;
};
constexpr Link kLinks[] = {{"btnUpgrade", AFTER_CMD_XIUXIAN_LEVEL, 0},
                           {"btnSkill", AFTER_CMD_XIUXIAN_SKILL, 1},
                           {"btnDot", AFTER_CMD_XIUXIAN_DOT, 2},
                           {"btnQing", AFTER_CMD_QINGSHEN, 0}};

// The target must start at opacity 0 for the fade to show. The delay runs first, then the fade,
// and only then the scaling, which overshoots before it settles.
Action springIn(float delay, float fade, float seconds, float scale) {
  return act::sequence(act::delay(delay), act::fadeTo(fade, 255), act::elasticOut(act::scaleTo(seconds, scale)));
}

void showWinnings(const Ui& view, IdCountList items) {
  if (items.size() > kMostWinnings) items.resize(kMostWinnings);
  const int count = static_cast<int>(items.size());
  const int cell = static_cast<int>(view.width()) / kColumns;
  const float row = view.height() / kVisibleRows;
  // Seven items need 7 / 3 + 1 = 3 rows. The inner height has to be set before the loop, which
  // measures positions down from its top.
  view.innerSize({view.width(), row * (count / kColumns + 1)}).scrollToTop();
  for (int i = 0; i < count; ++i) {
    const Ui image = view.add(CUserData::GetItemImg(items[i].id)).scale(0).cascadeOpacity().opacity(0);
    // Item 4 falls in column 1 of row 1: one and a half cells from the left, one and a half rows
    // from the top.
    image.position(cell / 2 + i % kColumns * cell, view.inner().height() - row / 2 - i / kColumns * row);
    image.add(kAmountDigits.make(items[i].count), 1, 1)
        .scale(0.5f)
        .anchor(1, 0)
        .position(image.width() / 2, -image.height() / 2);
    image.run(springIn(0.1f * i, 0.3f, 0.5f, 1));
  }
}

}  // namespace

void ResultScreen::ShowFightEnd(int result, bool okAtOnce) {
  // A second call leaves the screen that is already up as it is.
  if (mEndLayout) return;
  const Ui group = mScreen.stage.group();
  mEndLayout = Ui::load("ui/uiFightEnd_1/uiFightEnd_1.json").addTo(group);
  mEndLayout["paneUiFightEnd0"].position(0, 0);
  // `okAtOnce` also means that there is no score to wait for, so the panes for level and score
  // give way to paneNoScore.
  mEndLayout["btnFightEndOk"].usable(okAtOnce).pressEffect().onClick([this] { menuPressFightOver(); });
  mEndLayout["paneRank"].onPress([this, group] { mRankList.menuPressFightRank(group); });
  for (const Ui& part : mEndLayout.all({"paneTeamLv", "labelFightScore"})) part.visible(!okAtOnce);
  mEndLayout["paneNoScore"].visible(okAtOnce);
  mProgress.emplace(mScreen.user, mEndLayout);
  wireLinks();
  popUp(result == FIGHT_RESULT_WIN);
}

void ResultScreen::SetFightScore() {
  // Before ShowFightEnd there is nothing to fill, and the call does nothing.
  if (mProgress) mProgress->SetFightScore();
}

void ResultScreen::freeFightEnd() {
  if (mEndLayout) mEndLayout["btnFightEndOk"].usable(true);
  if (mProgress) mProgress->stopWaiting();
}

void ResultScreen::wireLinks() {
  const bool lost = mScreen.battle.GetResult() != FIGHT_RESULT_WIN;
  mEndLayout["paneTeach"].active(lost);
  mEndLayout["paneSpoils"].visible(!lost);
  for (const Link& link : kLinks) {
    mEndLayout[link.button].pressEffect().touch(lost).onClick([this, link] {
      // The command and its argument go to places 0 and 1 before the fight is closed.
      mScreen.user.SetAfterCmd(0, link.command);
      mScreen.user.SetAfterCmd(1, link.argument);
      menuPressFightOver();
    });
  }
}

void ResultScreen::popUp(bool won) {
  const Ui& ui = mEndLayout;
  // All start transparent. The actions below bring back one of the two pictures and the Share and
  // Ok buttons.
  for (const Ui& part : ui.all({"imgFightEndLight", "imgFightEndWin", "imgFightEndLose", "btnFightEndReFight",
                                "btnFightEndQuit", "btnFightEndShare", "btnFightEndOk"})) {
    part.opacity(0);
  }
  // It runs beside the growth of the background, not after it, so the fanfare starts when the 0.1
  // second fade is over.
  const Action opened = act::call([this, won] { won ? callFightEndWinUIEnd() : callFightEndLoseUIEnd(); });
  ui["imgFightEndBg"].cascadeOpacity().opacity(0).scale(0.1f).run(
      act::sequence(act::fadeTo(0.1f, 255), act::together(act::elasticOut(act::scaleTo(0.8f, 1)), opened)));
  ui[won ? "imgFightEndWin" : "imgFightEndLose"].run(springIn(0.3f, 0.1f, 0.5f, 1));
  ui["btnFightEndShare"].run(springIn(0.5f, 0.1f, 0.9f, kButtonScale));
  ui["btnFightEndOk"].run(springIn(0.7f, 0.1f, 0.9f, kButtonScale));
}

void ResultScreen::playFanfare(std::string_view sound) {
  mEndLayout.play("In");
  Audio::stopMusic();
  // Must come before the new sound, or it would silence the fanfare too.
  Audio::stopAllEffects();
  Audio::playEffect(sound);
}

void ResultScreen::callFightEndWinUIEnd() {
  playFanfare("sound/s62.mp3");
  showWinnings(mEndLayout["svItems"], mScreen.battle.description().winnings());
}

void ResultScreen::callFightEndLoseUIEnd() {
  playFanfare("sound/s63.mp3");
  mEndLayout["imgFightEndLight"].shader(Shader::Gray);
}

void ResultScreen::menuPressFightOver() { mScreen.battle.SetStat(FIGHT_STAT_CLOSED); }

}  // namespace velk
