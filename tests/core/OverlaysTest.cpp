// The overlays and the pieces that screens share, on a game layer with a screen that is one big button.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CUserData.h"
#include "core/ui/AlertBox.h"
#include "core/ui/Counts.h"
#include "core/ui/PartyBars.h"
#include "core/ui/RoleDialog.h"
#include "core/ui/ScrollingLog.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/ui/TouchGroup.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

// Raises overlays over a screen that counts the taps reaching it, lets stage time run and checks
// what is on show. The constructor gives data a game layer, where its overlays then appear; tests
// find them by tag under game or by name through widget. Since tap sends a touch to a point,
// screenTaps tells whether an overlay kept a touch or let it through. Many waits end just before
// or after a change, so their lengths are part of the checks.
class OverGame : public testing::Test {
 protected:
  OverGame() {
    data.mGameLayer = stage.add(Node::create());
    game = data.mGameLayer;
    data.ReadStr();
    data.AddQuit(*data.mGameLayer);
    screen = data.mGameLayer->add(TouchGroup::create(), 1, TAG_SCREEN);
    Ui::makePanel(kDesignSize)
        .picture("img/kit/backdrop.png")
        .touch(true)
        .onTap([this] { ++screenTaps; })
        .addTo(screen);
  }

  // The dialogs have touch groups of their own.
  Ui widget(std::string_view name) const {
    // The dialogs are searched first, so a name that a dialog and the screen share leads to the
    // dialog.
    for (const int tag : {TAG_QUIT, TAG_DISCONNECT}) {
      if (const Ui found = game.child(tag).find(name)) return found;
    }
    return screen[name];
  }
  // The touch goes to the middle of the widget in world coordinates and not to its handler, so
  // whatever lies above the widget can take it instead.
  void tap(std::string_view name) { stage.tap(widget(name).worldBounds().center()); }

  Stage stage;
  CUserData data;
  Ui game;
  Ui screen;
  int screenTaps = 0;
};

TEST_F(OverGame, LoadingLetsTouchesThroughAndTheCloudsCanCloseAgainWhileParting) {
  // Shown twice and stopped once: the calls are not counted, so one StopLoading hides it.
  data.ShowLoading(false);
  data.ShowLoading(false);
  stage.wait(0.5f).screenshot("overlay-loading").tap({320, 568});
  EXPECT_EQ(screenTaps, 1);
  data.StopLoading();
  EXPECT_FALSE(game.child(TAG_LOADING).visible());

  data.ShowCloudLoading();
  stage.wait(0.3f).screenshot("overlay-clouds");
  data.ShowCloudOut();
  // Closing again has to cancel the parting just begun. A parting is over within 1.1 seconds, as
  // the end of this test shows, so after 2 seconds a removal still pending would have taken the
  // clouds away.
  data.ShowCloudLoading();
  stage.wait(2);
  EXPECT_TRUE(game.child(TAG_CLOUD));
  data.ShowCloudOut();
  stage.wait(1.1f);
  EXPECT_FALSE(game.child(TAG_CLOUD));
}

TEST_F(OverGame, PushesShowNoticesAndGainsThatLeaveByThemselves) {
  data.SvrNotice(makeObject({{"code", 1}}));
  EXPECT_FALSE(game.child(TAG_NOTICE));

  data.SvrSzAlert(
      makeObject({{"code", 0}, {"Alert", 2}, {"Result", 1}, {"Date", "12-26 10:30"}, {"Enemy", "Stormdancer"}}));
  const auto item = makeObject({{"Id", ITEM_YUANBAO}, {"Num", 120}});
  data.SvrAddItem(makeObject({{"AddItem", makeArray({item, item, item})}}));
  EXPECT_EQ(data.GetDefenseAlert(), 2);
  stage.wait(1.5f).screenshot("overlay-notice-gains");
  // Comes 1.5 seconds in and has its own time to run: still up 2 seconds later, gone after 3.5.
  data.SvrNotice(makeObject({{"code", 0}, {"Str", "A second notice"}}));
  stage.wait(2);
  EXPECT_TRUE(game.child(TAG_NOTICE));
  stage.wait(1.5f);
  EXPECT_FALSE(game.child(TAG_NOTICE));
  // Five seconds in. Gains start a second apart, so the third began at 2 and is 3 seconds old
  // here; a second later it is gone as well.
  EXPECT_TRUE(game.child(TAG_FLOAT)) << "the third gain started two seconds late";
  stage.wait(1);
  EXPECT_FALSE(game.child(TAG_FLOAT));
}

TEST_F(OverGame, UpgradeLinesWaitTheirTurnAndAMarkerIsNeverMirrored) {
  const auto hero = screen.attach(Sprite::create("img/kit/glow.png"));
  hero->setScale(-0.5f, 0.5f).setPosition(160, 300);
  Overlays::ShowUpper(*hero, {}, "img/ico_10000.png", 25);
  // The parent scales by -0.5 and 0.5, so the marker has to undo that with -2 and 2 to reach 1 and
  // 1 in the world.
  const Transform marker = hero->child(TAG_FLOAT)->worldTransform();
  EXPECT_EQ(Vec2(marker.a, marker.d), Vec2(1, 1));

  data.ShowUpgrade("img/kit/star.png", "", "Attack +12");
  data.ShowCenter("img/ico_21000.png", "Level 5", 0);
  EXPECT_FALSE(game.child(TAG_UPGRADE_LINE1));
  // The line exists by now but is transparent: still 0 after 0.9 seconds and above 200 after 1.2,
  // so its turn comes in between.
  stage.wait(0.9f);
  EXPECT_EQ(game.child(TAG_UPGRADE_LINE2).opacity(), 0);
  stage.wait(0.3f).screenshot("overlay-upgrade");
  EXPECT_GT(game.child(TAG_UPGRADE_LINE2).opacity(), 200);
}

TEST_F(OverGame, TheRewardListStartsASecondRowWithItsFifthItem) {
  const IdCountList items{
      {ITEM_TONGQIAN, 500}, {ITEM_YUANBAO, 20}, {ITEM_TAOZI, 3}, {ITEM_SHAIZI, 2}, {ITEM_DOT_MATERIAL, 1}};
  Overlays::ShowItems(items, screen, [](const Ui& button) { button.parent().remove(); });
  stage.wait(0.2f).screenshot("overlay-rewards");
  const auto cells = screen["svItems"].children();
  ASSERT_EQ(cells.size(), 5u);
  // Index 4 is back at the x of index 0, so a row holds four, and the second row must be in view
  // without scrolling.
  EXPECT_EQ(cells[4].x(), cells[0].x());
  EXPECT_TRUE(screen["svItems"].worldBounds().contains(cells[4].worldBounds().origin()));
  tap("btnItemsClose");
  EXPECT_FALSE(screen.find("svItems"));
}

TEST_F(OverGame, TheQuitDialogHoldsTheScreenUntilItIsAnswered) {
  data.ShowQuit(true);
  stage.screenshot("overlay-quit").tap({50, 50});
  tap("btnQuitNo");
  EXPECT_EQ(screenTaps, 0);
  // The answered dialog is only hidden, so its button is still found by name; the touch falls
  // through to the screen and must not end the game.
  tap("btnQuitOk");
  EXPECT_EQ(screenTaps, 1) << "hidden, it takes nothing";
  EXPECT_FALSE(Director::get().hasEnded());

  data.ShowQuit(true);
  tap("btnQuitOk");
  EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(OverGame, OneOkEndsEveryDisconnectAlertAndTheCloudsAndGoesBackToTheLogin) {
  data.ShowCloudLoading();
  // Two losses in a row, yet one OK below has to clear everything.
  for (int loss = 0; loss < 2; ++loss)
    data.ShowDisconnectAlert(data.text(TEXT_DISCONNECT_TITLE), data.text(TEXT_DISCONNECT));
  stage.wait(0.2f).screenshot("overlay-disconnect").tap({50, 50});
  tap("btnDisconnectOk");
  stage.wait(1.1f);
  EXPECT_EQ(screenTaps, 0);
  EXPECT_EQ(data.mGameStat, GAME_STAT_LOGIN_SCREEN);
  for (const int tag : {TAG_SCREEN, TAG_DISCONNECT, TAG_CLOUD}) EXPECT_FALSE(game.child(tag)) << tag;
}

TEST_F(OverGame, TheHandStandsAtAnEdgeOfItsWidgetAndGoesWithOneCall) {
  const Ui panel = Ui::makePanel({180, 68}).picture("img/kit/button_red.png").position(200, 500).addTo(screen);
  // The panel is 180 by 68, so 34 is half its height. The flags move the hand along x: 0 is the
  // left edge, 90 the middle, 180 the right edge.
  EXPECT_EQ(Overlays::SetHandOn(panel, false, false)->position(), Vec2(0, 34));
  EXPECT_EQ(Overlays::SetHandOn(panel, true, true)->position(), Vec2(90, 34));
  EXPECT_EQ(Overlays::SetHandOn(panel, true, false)->position(), Vec2(180, 34));
  stage.wait(0.5f).screenshot("overlay-hand");
  Overlays::SetHandOff(panel);
  EXPECT_FALSE(panel.child(TAG_HAND));
  EXPECT_FALSE(panel.child(TAG_TOUCH_MARK));
}

TEST_F(OverGame, TheAlertBoxIsModalAndAnswersWithItsIdAndIndex) {
  // Declared before the alert, whose handlers keep a reference to it, so that it outlives them.
  std::vector<std::string> answers;
  const auto record = [&](const char* button) {
    return [&answers, button](int id, int index) { answers.push_back(fmt::format("{} {} {}", button, id, index)); };
  };
  AlertBox alert(data, 1.2f, record("ok"), record("cancel"));
  // The last two arguments are the index and then the id, while the handlers get the id first: 3,
  // 10 is answered with 10 3. Left out, they are -1 and 0.
  alert.ShowAlert(screen, data.text(TEXT_SPEND), data.text(TEXT_BUY_HP_TITLE), makePriceTag(ITEM_YUANBAO, 100), 3, 10);
  stage.wait(0.2f).screenshot("alert-price").tap({50, 50});
  tap("btnAlertCancel");

  // The same box opens again, and nothing of the priced alert may remain in it.
  alert.ShowAlert(screen, data.text(TEXT_HP_LOW), kAlertMessage);
  stage.wait(0.2f).screenshot("alert-message");
  EXPECT_FALSE(screen["btnAlertCancel"].shown() || screen["labelAlertTitle"].shown() || screen.find("labelCount"));
  tap("btnAlertOk");
  EXPECT_EQ(answers, (std::vector<std::string>{"cancel 10 3", "ok 0 -1"}));
  EXPECT_EQ(screenTaps, 0);
  EXPECT_FALSE(alert.isOpen());
}

TEST_F(OverGame, TheHealthCountdownAsksOnceAfterItReachesZero) {
  const Ui minutes = screen.add(Ui::makeLabel("", 20).name("labelHpReTimeMin"));
  const Ui seconds = screen.add(Ui::makeLabel("", 20).name("labelHpReTimeSec"));
  int asked = 0;
  HpCountdown countdown([&] { ++asked; });
  countdown.restart(screen, 100, 1, 60);
  stage.wait(1.5f);
  EXPECT_EQ(minutes.text() + seconds.text(), "0059");
  stage.wait(59);
  // At 60.5 seconds zero is reached but the question is held back; it comes within the next 5
  // seconds, and once.
  EXPECT_EQ(asked, 0);
  stage.wait(5);
  EXPECT_EQ(asked, 1);

  countdown.restart(screen, 101, 1, 0);
  stage.wait(2);
  EXPECT_FALSE(minutes.visible());
  EXPECT_EQ(asked, 1);
}

TEST_F(OverGame, TextTypesItselfOutAndTheSecondTapMovesOn) {
  const auto text = screen.attach(CPrintText::create(true));
  const auto fox = screen.attach(Armature::create("ani/xiaohuli"));
  text->SetSize({400, 100});
  text->StartPrint(fox, "ab#c#", 20, kBlack, 0.3f, false);
  stage.wait(0.35f);
  EXPECT_EQ(text->shown(), "ab\n");
  EXPECT_FALSE(text->Press());
  // The first press completes the text and returns false, the second returns true. The # signs are
  // not drawn: they put c on layer 2, where the marked a and b keep its place.
  EXPECT_EQ(text->shown(2), fmt::format("{0}a{0}bc\n", kGhostMark)) << "the layers line up in any font";
  EXPECT_EQ(fox->movement(), 1);
  EXPECT_TRUE(text->Press());

  // The node is used again without an armature, and layer 2 must lose the c of the text before.
  text->StartPrint(nullptr, "!", 20, kBlack, 0, true);
  EXPECT_EQ(text->shown(), "!\n");
  EXPECT_EQ(text->shown(2), "");
}

TEST_F(OverGame, AFullLogDropsItsOldestEntry) {
  const Ui view = Ui::makeScroll({400, 200}).addTo(screen);
  ScrollingLog log(view, 2, 30);
  for (const auto* entry : {"first", "second", "third\nin two lines"}) log.append(entry);
  stage.wait(2);
  // With room for two, the third entry takes over the tag of the first. It fills two lines at the
  // bottom, so the second entry above it stands at 3 * 36.4 = 109.2.
  EXPECT_EQ(view.child(TAG_PRINT_LINE).as<CPrintText>()->shown(), "third \nin two lines\n");
  EXPECT_FLOAT_EQ(view.child(TAG_PRINT_LINE + 1).y(), 3 * 36.4f);
  EXPECT_FALSE(view.child(TAG_PRINT_LINE + 2));
  EXPECT_FLOAT_EQ(view.inner().y(), 0);
}

TEST_F(OverGame, ALogEntryIsAsHighAsTheLinesThatItDraws) {
  const Ui view = Ui::makeScroll({400, 200}).addTo(screen);
  ScrollingLog log(view, 2, 30);
  // Just one line, with the '%' of another colour hidden in it.
  log.append("&%&" + std::string(26, 'x'));
  log.append("next");
  stage.wait(2);
  EXPECT_EQ(std::ranges::count(view.child(TAG_PRINT_LINE).as<CPrintText>()->shown(), '\n'), 1);
  // One line for the entry below and one for this. Counted as two lines, it would stand at 109.2
  // instead of 72.8.
  EXPECT_FLOAT_EQ(view.child(TAG_PRINT_LINE).y(), 2 * 36.4f);
}

TEST_F(OverGame, TheRoleDialogSlidesInOnlyForANewSpeaker) {
  DialogLine line(Json::parse(R"({"name": "Monkey King", "head": 0, "fontsize": 26, "r": 58, "g": 28, "b": 20,
      "text": "Who has been eating my peaches? Come out,\nwhoever you are, and let my staff have\na word with you!"})"));
  const auto dialog = screen.attach(RoleDialog::create(), Z_DIALOG);
  const auto slidesIn = [&] {
    dialog->showWithPortrait(line);
    const bool sliding = Ui(dialog->child(Z_DIALOG)).isPlaying("In");
    EXPECT_FALSE(dialog->Press());
    // Lets the slide finish; otherwise the next call would find the old one still playing.
    stage.wait(0.5f);
    return sliding;
  };
  EXPECT_TRUE(slidesIn());
  EXPECT_FALSE(slidesIn());
  stage.screenshot("dialog-left");
  // The name and head stay the same: a change of side alone makes the speaker new.
  line.onRight = true;
  EXPECT_TRUE(slidesIn());
  stage.screenshot("dialog-right");

  const auto text = dialog->child<CPrintText>(TAG_PRINT_LINE);
  EXPECT_FLOAT_EQ(text->size().height, Ui(dialog->child(Z_DIALOG))["paneBg"].height() - 90);

  dialog->Close();
  line.onRight = false;
  // The text node fetched above outlives Close and is used again here, with its height now taken
  // from the other panel.
  dialog->showWithFox(line);
  EXPECT_FLOAT_EQ(text->size().height, Ui(dialog->child(Z_DIALOG))["Panel_30"].height() - 30);
  stage.wait(12).screenshot("dialog-fox");
  // After 12 seconds the text is complete, so the first press already returns true.
  EXPECT_TRUE(dialog->Press());
  dialog->Close();

  int accepted = 0;
  line.text = "Pigsy has peaches to eat.\nShall we feed him?";
  showFoxHint(
      screen, line, true, [&] { ++accepted; }, [] { FAIL(); });
  stage.wait(5).screenshot("dialog-hint");
  tap("btnHintGo");
  EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace velk
