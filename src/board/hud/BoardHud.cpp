/*
 * Keeps the board's controls and figures in step with the run. `show` discards any earlier layout,
 * loads a new one, wires its widgets to the handlers and fills in the figures, then leaves the
 * controls off until `SetBtnGo` turns them on. Health, ingots and dice are cached in members, so a
 * rebuilt layout can be filled from them, while coins, names and levels are read from the role
 * record. The tutorial step decides which controls work and where the pointing hand appears.
 */
#include "board/hud/BoardHud.h"

#include "board/BoardRun.h"
#include "board/hud/Die.h"
#include "core/model/Saturate.h"
#include "core/ui/Counts.h"
#include "net/BrevaneServer.h"
#include "net/RequestCodes.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

// The layout's buttons `btnJindou1` to `btnJindou6` are wired up to this number.
constexpr int kMostSteps = 6;

}  // namespace

// `run` is kept by reference and must outlive the HUD. The countdown's callback captures nothing
// and only asks the server for the health figures.
BoardHud::BoardHud(const BoardRun& run, Handlers handlers)
    : mRun(run),
      mHandlers(std::move(handlers)),
      mCountdown([] { BrevaneServer::getSingleton().sendGetItems(kHealthForBoard); }) {}

void BoardHud::SetUserData() {
  const CUserData& user = mRun.user();
  SetHp(user.roleInt("Hp"));
  SetYuanbao(user.GetItemNum(ITEM_YUANBAO));
  // Stored here as well because `SetShaizi` keeps the number only if setting the label succeeds.
  // The count is thus remembered for the next layout in any case.
  mShaizi = user.GetItemNum(ITEM_SHAIZI);
  SetShaizi(mShaizi);
}

Ui BoardHud::show(const Ui& group, std::string_view entrance, Callback onShown) {
  AddBtnGo(group);
  SetBtnGo(false);
  // Must follow `AddBtnGo`, which calls `remove` and so clears the flag.
  mHudShown = true;
  return mHudLayout.play(entrance, std::move(onShown));
}

void BoardHud::hide(Callback onHidden) {
  // The HUD counts as hidden from the start of the exit animation, but its widgets can still be
  // looked up until `remove`.
  mHudShown = false;
  mHudLayout.touch(false).play("Out", std::move(onHidden));
}

void BoardHud::remove() {
  mHudLayout.remove();
  mHudLayout = {};
  mHudShown = false;
}

// The old layout goes first, so there is never more than one. Wiring comes before the figures, and
// `showFigures` writes the cached values into the new labels.
void BoardHud::AddBtnGo(const Ui& group) {
  remove();
  mHudLayout = Ui::load("ui/uiFb_1/uiFb_1.json").addTo(group);
  wireControls();
  wireRaidChoice();
  showFigures();
}

void BoardHud::wireControls() {
  const Ui& ui = mHudLayout;
  // Go takes raw touches rather than clicks, so its handler receives the `Touch` itself.
  ui["paneGo"].cascadeOpacity().onTouch(mHandlers.go);
  ui["btnFbQuit"].pressEffect().enabled(isPastFirstDungeon()).onClick(mHandlers.quit);
  ui["btnDig"].pressEffect().enabled(mRun.user().GetTeachStep() >= TEACH_STEP_END).onPress(mHandlers.dig);
  // A raid's move request cannot carry a chosen number of steps.
  ui["btnJindouyun"].pressEffect().enabled(isPastFirstDungeon() && !mRun.isRaid()).onPress(mHandlers.cloud);
  // The panel of step buttons starts closed; `toggleStepChoice` opens it.
  ui["paneJindouyun"].active(false);
  for (int steps = 1; steps <= kMostSteps; ++steps) {
    ui("btnJindou{}", steps).pressEffect().onPress([this, steps] { mHandlers.chosenSteps(steps); });
  }
  for (const Ui& button : ui.all({"btnOpenChat", "btnAddHp", "btnAddYuanbao", "btnAddTongqian"})) button.pressEffect();
}

// A raid opens with a look at the stronghold: attack it, take the next or go back.
void BoardHud::wireRaidChoice() {
  const Ui& ui = mHudLayout;
  // Holds its own copy of the `Ui` handle, since the local reference is gone by the time of the
  // click.
  const auto menuPressSzFightCallback = [ui] { ui.play("SzOutFbIn"); };
  ui["btnFight"].pressEffect().onClick(menuPressSzFightCallback);
  ui["btnNext"].pressEffect();
  ui["btnBack"].pressEffect();

  const CUserData& user = mRun.user();
  // In this tutorial step Next and Back get no handler, which leaves the attack as the way on, and
  // hands point at Fight and then at Go.
  if (user.GetTeachStep() == TEACH_STEP_HUB_JITAN && user.roleInt("TeachXiangyao") == 0) {
    CUserData::SetHandOn(ui["btnFight"], true, false);
    CUserData::SetHandOn(ui["paneGo"], true, false);
  } else {
    ui["btnNext"].onClick(mHandlers.next);
    ui["btnBack"].onClick(mHandlers.quit);
  }
}

void BoardHud::showFigures() {
  const Ui& ui = mHudLayout;
  const CUserData& user = mRun.user();
  ui["paneUser"].visible(!mRun.isRaid());
  ui["paneEnemy"].visible(mRun.isRaid());
  if (mRun.isRaid()) {
    ui["labelTongqianSz"].text(user.roleInt("JitanTong"));
    ui["labelTaoziSz"].text(user.roleInt("JitanTao"));
    ui["labelEnemyName"].text(user.roleString("EnemyName"));
    ui["labelEnemyLv"].text(user.roleInt("EnemyLv"));
  } else {
    ui["labelUserName"].text(GameTools::GetPlatformStr(user.roleString("Name")));
    ui["labelLv"].text(level());
  }
  showTeamExp(ui, user.roleInt("TeamExp"), level());
  SetHp(mHp);
  // Comes after `SetHp`, because the countdown is started with the cached health.
  restartCountdown(user.roleInt("HpReTime"));
  SetShaizi(mShaizi);
  SetYuanbao(mYuanbao);
  // Coins have no cached copy, so a new layout starts again from the role record and not from what
  // `addCoins` had shown.
  ui["labelTongqian"].text(user.GetItemNum(ITEM_TONGQIAN));
}

// Switches the controls together between turns. Until the first dungeon is past, quit and the step
// choice stay disabled even when `enable` is true.
void BoardHud::SetBtnGo(bool enable) const {
  const Ui& ui = mHudLayout;
  for (const Ui& control :
       ui.all({"btnAddHp", "paneGo", "btnAddYuanbao", "btnAddTongqian", "btnDig", "btnBack", "btnNext", "btnFight"})) {
    control.touch(enable);
  }
  // The first raid's hand stays to the end, but must not ask for a throw while a chest or a walk has the turn.
  for (const int mark : {TAG_HAND, TAG_TOUCH_MARK}) ui["paneGo"].child(mark).visible(enable);
  if (isPastFirstDungeon()) {
    ui["btnFbQuit"].touch(enable);
    ui["btnJindouyun"].usable(enable);
  } else {
    ui["btnFbQuit"].enabled(false);
    ui["btnJindouyun"].enabled(false).touch(false);
  }
  // Reads the button's state back after either branch, so the step panel cannot stay open while
  // the button that toggles it takes no touch.
  if (!ui["btnJindouyun"].touch()) ui["paneJindouyun"].active(false);
}

// Has to run after `SetBtnGo`, which at the harvest step turns Go's touch back on and disables the
// quit button. Here Go is blocked and quit is made active again, with the hand moved over to it.
void BoardHud::guideTutorial() const {
  const Ui go = mHudLayout["paneGo"];
  const int step = mRun.user().GetTeachStep();
  if (step == TEACH_STEP_NAMED) CUserData::SetHandOn(go, true, false);
  if (step == TEACH_STEP_HUB_HARVEST) {
    CUserData::SetHandOff(go.touch(false));
    CUserData::SetHandOn(mHudLayout["btnFbQuit"].active(true), false, false);
  }
}

void BoardHud::toggleStepChoice() const {
  const Ui pane = mHudLayout["paneJindouyun"];
  pane.active(!pane.enabled());
}

// The panel closes as the walk starts, so it is a copy of the button that flies out.
void BoardHud::showChosenSteps(int steps) const {
  const Ui button = mHudLayout("btnJindou{}", steps);
  const Ui number = Ui::makeImage(button.picture()).position(button.worldPosition()).addTo(mHudLayout);
  // Takes half a second to reach the spot where a thrown die lands, stays for 3 seconds, fades for
  // 0.3 and removes itself.
  number.scale(button.scale().x)
      .run(act::sequence(act::sineOut(act::moveTo(0.5f, kDieLanding)), act::delay(3), act::fadeOut(0.3f),
                         act::removeSelf()));
}

void BoardHud::SetShaizi(int dice) {
  if (mHudLayout["labelShaiziNum"].text(dice)) mShaizi = dice;
}

void BoardHud::SetHp(int hp) {
  mHp = hp;
  showHealth(mHudLayout, hp, level());
}

void BoardHud::SetYuanbao(int ingots) {
  mYuanbao = ingots;
  mHudLayout["labelYuanbao"].text(ingots);
}

// The label itself holds the running total: its number is read back, increased and written again.
void BoardHud::addCoins(int coins) const {
  const Ui label = mHudLayout["labelTongqian"];
  label.text(sat::add(label.number(), coins));
}

// Shows only the floating marker; the health figure changes through `SetHp`. The bar is checked
// because its width places the marker.
void BoardHud::showHpLoss(int amount) const {
  const Ui bar = mHudLayout["barHp"];
  if (bar) showChangeMarker(bar, {0, -20}, bar.width() / 2, 10, amount);
}

void BoardHud::restartCountdown(int seconds) { mCountdown.restart(mHudLayout, mHp, level(), seconds); }

void BoardHud::ShowNotice(int row, Callback onOk) const {
  const Ui notice = mHudLayout["paneNotice"].visible(true).cascadeColor(false);
  // Clearing the children removes the picture added by an earlier notice, which would otherwise
  // stay beneath the new one.
  const Ui ok = notice["btnNoticeOk"].active(true).x(notice.width() / 2).clearChildren();
  ok.add(Ui::makeImage("img/ui_218.png"));
  const auto menuPressNoticeOkCallback = [this, ok, onOk = std::move(onOk)] {
    // Disabled at once, so a second press during the hiding animation cannot call `onOk` again;
    // the next `ShowNotice` makes the button active. The notice is hidden before `onOk` runs, so
    // that `onOk` may open another notice without having it hidden straight away.
    ok.enabled(false);
    RemoveNotice();
    onOk();
  };
  ok.onClick(menuPressNoticeOkCallback);
  notice["btnNoticeCancel"].active(false);
  notice["labelNotice"].text(mRun.user().text(row));
  notice.stop("HideNotice").play("ShowNotice");
}

void BoardHud::RemoveNotice() const { mHudLayout.play("HideNotice"); }

// The harvest step itself still counts as the first dungeon, since the comparison is strict.
bool BoardHud::isPastFirstDungeon() const { return mRun.user().GetTeachStep() > TEACH_STEP_HUB_HARVEST; }

int BoardHud::level() const { return mRun.user().roleInt("Lv"); }

}  // namespace velk
