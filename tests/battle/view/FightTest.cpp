/*
 * Plays fights on the real screen through a simulated player and compares what the widgets show
 * with what the rules hold. The fixture opens a fight over the hub and drives it from a timer, as
 * its owner would; a test then gives commands or taps, waits for a round or a widget, and reads
 * health, labels and poses. Later tests cover what follows a fight: items won, score, level-up
 * panels and rankings, also with very large numbers. The tutorial tests start from a new account
 * instead, and the last test calls the choice of background directly.
 */
#include "battle/rules/Buffs.h"
#include "battle/view/FightScreen.h"
#include "battle/view/playback/HitReaction.h"
#include "battle/view/result/LevelUpPanel.h"
#include "battle/view/stage/Scenery.h"
#include "platform/base/Log.h"
#include "platform/engine/audio/Audio.h"
#include "support/fighters/Fighters.h"
#include "support/fighting/Fighting.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Pose = UnitView::Pose;

// Enough health to outlast the blows of a test, so that the fight does not end before its checks.
constexpr int kSturdy = 9000;

// Fights over the hub, driven as an owner drives them.
class Fight : public testing::Test {
 protected:
  // Replaces any fight still open, so a test can call this in a loop; the screen returned for the
  // previous fight must not be used afterwards. It returns once round 1 has begun, when heroes can
  // take commands. With okAtOnce false, the end panel holds back its OK button until the score
  // arrives.
  FightScreen& open(const NetObjectPtr& description, bool okAtOnce = true) {
    fight.remove();
    fight = player.user().mGameLayer->add(VantoGUIFight::create(player.user()), TAG_FIGHT);
    fight->Init(description, false);
    fight->timers().every("owner", 0, [this, okAtOnce] {
      const int state = fight->DoLogic();
      // The handle is empty after the removal. The next line then returns, because a closed fight
      // is not FIGHT_STAT_OVER, and nothing below touches the fight again.
      if (state == FIGHT_STAT_CLOSED) fight.remove();
      if (state != FIGHT_STAT_OVER) return;
      fight->ShowFightEnd(fight->GetResult(), okAtOnce);
      // Moves the fight out of FIGHT_STAT_OVER, so the end is shown once and not again at the next
      // tick of the timer.
      fight->SetStat(FIGHT_STAT_REPORTED);
    });
    waitForRound(1);
    return *fight->screen();
  }

  // Waits for exactly this round, so it must be called before the fight has gone past it.
  void waitForRound(int round) {
    player.waitUntil([&] { return fight->tally().mRound == round; }, 30);
  }
  // The health in the rules, which can differ from the figure on the card while a blow is being
  // shown.
  int health(int slot) { return fight->screen()->field().peek(slot, NPC_ATT_HP); }

  Player player = Player::inHub();
  Handle<VantoGUIFight> fight;
};

TEST_F(Fight, CardsTakeTapsAndSwipes) {
  FightScreen& screen = open(fightOf({{.slot = 0, .role = 2, .star = 2, .sp = 100},
                                      {.slot = 1, .role = 0, .star = 3, .sp = 100},
                                      {.slot = 2, .role = 6},
                                      {.slot = 4, .role = 3, .star = 1, .sp = 50},
                                      {.slot = 6, .role = 8, .health = kSturdy},
                                      {.slot = 8, .role = 9, .health = kSturdy},
                                      {.slot = 10, .role = 15, .health = kSturdy}}));
  // The finger stays down while the hint is on show. Slot 0 has two stars, too few for its second
  // skill, so that name is grey. Moving 90 to the side before letting go gives no command at all.
  const Vec2 card = player.widget("paneBtn0").worldBounds().center();
  player.wait(0.5f).stage().touchDown(card).step(10).screenshot("fight-hint");
  EXPECT_EQ(player.widget("imgBiSha2Name").node()->shader(), Shader::Gray);
  player.stage().touchMove(card + Vec2(90, 0)).touchUp(card + Vec2(90, 0));
  command(player, 0, Command::Skill2);
  command(player, 2, Command::Skill1);
  EXPECT_EQ(health(6), kSturdy) << "sideways, too few stars, too few points";
  EXPECT_FALSE(player.shown("paneEffect"));
  EXPECT_FALSE(player.canTap("paneBtn3"));

  command(player, 2, Command::Attack);
  EXPECT_EQ(health(6), kSturdy - 50);
  // A hero acts once a round, so its card is closed after the attack. The refused commands before
  // it did not use up the turn.
  EXPECT_FALSE(player.canTap("paneBtn2"));
  command(player, 0, Command::Skill1);
  // The attack took 50 and the skill takes about 495. The tolerance of 3 leaves room for the
  // random part.
  EXPECT_NEAR(health(6), kSturdy - 50 - 495, 3);
  EXPECT_EQ(player.widget("barHead0Mp").percent(), 0);
  player.wait(2);
  command(player, 1, Command::Skill2);
  EXPECT_EQ(health(8), kSturdy - 50);
  player.waitUntil([&] { return screen.units[8].pose() == Pose::Reeling; }).step(6).screenshot("fight-clones");

  EXPECT_EQ(health(0), 1000) << "the enemies wait for the last hero";
  command(player, 4, Command::Attack);
  waitForRound(2);
  // The hero is down by 150, three blows of 50, and the bar shows 850 of 1000 as 85 per cent.
  EXPECT_EQ(player.text("nHead0Hp"), "850");
  EXPECT_EQ(player.widget("barHead0Hp").percent(), 85);
}

TEST_F(Fight, EveryActionButANormalAttackShowsItsName) {
  constexpr int kBannerTag = 40000;
  FightScreen& screen =
      open(fightOf({{.slot = 1, .role = 13, .sp = 100}, {.slot = 2}, {.slot = 7, .health = kSturdy}}));
  // Away from its slot's position, so that the armour breaker finds nobody and its action is played as a plain one.
  screen.field().unit(7).mAtt[NPC_ATT_POS] = -5;
  const auto named = [&] { return screen.stage.scene().child(kBannerTag) != nullptr; };
  // The normal attack comes first, while no banner from a skill can still be on the stage.
  command(player, 2, Command::Attack);
  EXPECT_FALSE(named());
  command(player, 1, Command::Skill1);
  EXPECT_TRUE(named());
  player.wait(0.2f).screenshot("fight-plain-banner");
}

// Outside the tutorial, too: a lesson's blow never misses.
TEST_F(Fight, TheLessonRulesFollowThePlayersTeachStep) {
  // The step is set before the fight opens. With a hit of 0 the blow would miss under the ordinary
  // rules; here it lands for 50.
  player.user().SetTeachStep(kLessonTap);
  open(fightOf({{.slot = 1, .hit = 0}, {.slot = 7, .health = kSturdy}}));
  command(player, 1, Command::Attack);
  EXPECT_EQ(health(7), kSturdy - 50);
}

TEST_F(Fight, AnItemTakesAHerosTurnAndIsReported) {
  const NetObjectPtr description = fightOf({{.slot = 1}, {.slot = 7, .role = 12, .health = 50, .attack = 200}});
  // Pairs of an item and its number: two of 24000, one of 23000 and none of 24001, whose pane
  // therefore takes no tap.
  description->put("Fabao", "24000,2,23000,1,24001,0");
  open(description);
  EXPECT_FALSE(player.canTap("paneItem2"));
  player.tap("paneItem1").tap("paneBtn1");
  EXPECT_TRUE(player.canTap("paneBtn1")) << "a die heals nobody";
  // Choosing an item is left with the quit button before another is chosen. Used at full health,
  // the item raises nothing above 1000, but it is still spent and takes the turn.
  player.tap("btnItemQuit").tap("paneItem0").screenshot("fight-item").tap("paneBtn1");
  EXPECT_EQ(health(1), 1000);

  waitForRound(2);
  const int wounded = health(1);
  player.tap("paneItem0").tap("paneBtn1");
  EXPECT_EQ(player.widget("nHead1Hp").number(), wounded + 100);
  // Both of the two are used up now, one in each round.
  EXPECT_FALSE(player.canTap("paneItem0"));

  EXPECT_EQ(playFight(player), FIGHT_RESULT_WIN);
  const NetObjectPtr report = fight->makeReport();
  EXPECT_EQ(report->getArray("FightUseItem")->dump(), makeArray({makeObject({{"Id", 24000}, {"Num", 2}})})->dump());
  // Items took the turns of rounds 1 and 2, so the enemy's 50 health falls to the first attack in
  // round 3. Items that were never used do not appear in the report.
  EXPECT_EQ(report->getInt("Round"), 3);
  EXPECT_EQ(report->getInt("HpRemain"), health(1));
}

TEST_F(Fight, ItemsCanBeChosenUnderAutomaticPlay) {
  player.user().SetAutoFight(true);
  const NetObjectPtr description = fightOf({{.slot = 1}, {.slot = 7, .health = kSturdy}});
  description->put("Fabao", "24000,1,24001,0");
  open(description);
  EXPECT_TRUE(player.canTap("paneItem0"));
  EXPECT_FALSE(player.canTap("paneItem1"));
  // Leaving the choice spends nothing: the item can be chosen again, and the one with a number of
  // 0 stays closed.
  player.screenshot("fight-auto").tap("paneItem0").screenshot("fight-item-auto").tap("btnItemQuit");
  EXPECT_TRUE(player.canTap("paneItem0"));
  EXPECT_FALSE(player.canTap("paneItem1"));
}

TEST_F(Fight, AutomaticPlayWinsWaveAfterWave) {
  const NetObjectPtr description =
      fightOf({{{.slot = 0, .role = 37, .star = 4, .attack = 900, .spGain = 100}}},
              {{{.slot = 6, .role = 11}}, {{.slot = 6, .role = 10}, {.slot = 9, .role = 30}}});
  // In each group of three the middle number is the item and the last its amount. The two lots of
  // 21000, 2 and 3, are added up and shown as 5, next to 450 of 10000 and 1 of 20030.
  description->put("LeaderPos", 3)
      .put("fd", makeObject({{"fdi", "0;21000;2;6;21000;3;6;10000;450"}, {"fdh", "9;20030;1"}}));
  FightScreen& screen = open(description);
  player.tap("btnSpeed").tap("cbAuto");
  EXPECT_FLOAT_EQ(screen.stage.speed(), 2.5f);
  player.waitUntil([&] { return player.text("labelEnemyNow") == "2"; });
  EXPECT_FLOAT_EQ(screen.units[9].body().scaleY(), 0.6f);
  player.waitUntil([&] { return screen.units[6].hasFallen(); }).wait(0.6f).screenshot("fight-drops");

  player.waitFor("btnFightEndOk").wait(2).screenshot("fight-victory");
  EXPECT_THAT(Finger::textsIn("svItems"), ElementsAre("5", "450", "1"));
  EXPECT_THAT(Audio::takePlayed(), Contains("sound/s62.mp3"));
  EXPECT_FALSE(player.shown("paneTeach"));
  // The box ticked during the fight is kept with the user, so it holds after the fight.
  EXPECT_TRUE(player.user().GetAutoFight());
  leaveFight(player);
}

TEST_F(Fight, AVictoryShowsAtMostThirtyItems) {
  // 34 different items in all: this one, 23 from 18000 on, 9 from 19200 on and 1 in the second
  // list. Four of them are therefore left out.
  std::string drops = "0;10000;1";
  for (int id = 18000; id <= 18022; ++id) drops += fmt::format(";0;{};1", id);
  for (int id = 19200; id <= 19208; ++id) drops += fmt::format(";0;{};1", id);
  const NetObjectPtr description = fightOf({{.slot = 1, .attack = 5000}, {.slot = 7}});
  description->put("fd", makeObject({{"fdi", drops}, {"fdh", "1;20004;1"}}));
  open(description);
  EXPECT_EQ(playFight(player), FIGHT_RESULT_WIN);
  player.waitFor("btnFightEndOk").wait(4);
  EXPECT_EQ(player.widget("svItems").children().size(), 30u);
  player.screenshot("fight-many-items");
}

TEST_F(Fight, ADefeatLinksToTheHub) {
  open(fightOf({{.slot = 1, .health = 10}, {.slot = 7, .role = 36}}));
  EXPECT_EQ(playFight(player), FIGHT_RESULT_LOSE);
  player.wait(2).screenshot("fight-defeat").tap("btnDot").step();
  // The link closes the fight, and the owner's timer removes it on the next step. The command left
  // with the user tells the hub where to go.
  EXPECT_FALSE(fight);
  EXPECT_EQ(player.user().GetAfterCmd(0), AFTER_CMD_XIUXIAN_DOT);
  EXPECT_EQ(player.user().GetAfterCmd(1), 2);
}

TEST_F(Fight, EachPartyLevelGetsItsPanel) {
  open(fightOf({{.slot = 1}, {.slot = 7, .role = 9, .health = 10}}), false);
  playFight(player);
  // The result alone does not release the button: the score has to arrive, and the level panels
  // have to be closed.
  EXPECT_FALSE(player.wait(2).canTap("btnFightEndOk"));
  // The new level's bar is full to the point, which is no further level.
  player.user().GetRoleData()->merge(
      *makeObject({{"OldLv", 3},
                   {"OldTeamExp", 40},
                   {"Lv", 5},
                   {"TeamExp", 135},
                   {"AddTeamExp", 285},
                   {"Rank", 12},
                   {"LastRank", 15},
                   {"TeamLevelUpReward", makeArray({makeObject({{"ItemList", "10001,20,23000,3"}, {"add", 1}})})}}));
  fight->SetFightScore();
  EXPECT_EQ(player.widget("barFightEndLvExp").percent(), 48);
  // From rank 15 to rank 12 is a rise of 3.
  EXPECT_EQ(player.text("labelUp"), "3");
  player.waitFor("btnTeamLevelOk").wait(1).screenshot("fight-level-up");
  EXPECT_EQ(player.text("labelNowHp"), "104");
  // Levels 3 to 5 make two panels, one for level 4 and one for level 5. Closing the first brings
  // up the second, and the OK button waits for both.
  EXPECT_FALSE(player.tap("btnTeamLevelOk").canTap("btnFightEndOk"));
  EXPECT_EQ(player.waitFor("btnTeamLevelOk").text("labelNowLv"), "5");
  EXPECT_FALSE(player.tap("btnTeamLevelOk").wait(2).screenshot("fight-score").shown("btnTeamLevelOk"));

  player.tap("paneRank");
  EXPECT_EQ(player.wire().count("GetFbMonRank"), 1);
  // The lists may differ in length: five ids but four names, levels and gains give four rows.
  fight->SetMongenRank(makeObject({{"Id", IntArray{1, 2, 3, 4, 5}},
                                   {"Name", StringArray{"Wukong", "Bajie", "Wujing", "Sanzang"}},
                                   {"Lv", IntArray{9, 8, 7, 6}},
                                   {"AddTeamExp", IntArray{900, 800, 700, 60}}}));
  EXPECT_EQ(player.screenshot("fight-ranks").widget("svList").children().size(), 4u);
  const IntArray many(1000, 1);
  fight->SetMongenRank(
      makeObject({{"Id", many}, {"Name", StringArray(1000, "Wukong")}, {"Lv", many}, {"AddTeamExp", many}}));
  EXPECT_EQ(player.widget("svList").children().size(), 100u) << "as many as the hub's rankings";
  player.tap("btnClose");
  leaveFight(player);
}

// The server takes names of 18 characters, and any level or gain.
TEST_F(Fight, TheRankListKeepsItsColumnsApart) {
  open(fightOf({{.slot = 1}, {.slot = 7, .role = 9, .health = 10}}), false);
  playFight(player);
  player.wait(2).tap("paneRank");
  // Names of wide letters, of Chinese characters and with an emoji meet numbers up to the largest
  // int, so the columns are tried at their widest.
  fight->SetMongenRank(makeObject({{"Id", IntArray{1, 2, 3, 4}},
                                   {"Name", StringArray{"WWWWWWWWWWWWWWWWWW", "齐天大圣美猴王孙悟空行者斗战胜佛齐天",
                                                        "Wukong", "Great Sage 🐒 WWWWW"}},
                                   {"Lv", IntArray{1'234'567, 12'345'678, 123'456'789, 2'147'483'647}},
                                   {"AddTeamExp", IntArray{2'147'483'647, 123'456'789, 12'345'678, 1'234'567}}}));
  player.wait(1).screenshot("fight-ranks-large");
  for (int i = 0; i < 4; ++i) expectApart(player.widget(fmt::format("paneRank{}", i)));
  player.tap("btnClose");
}

// Each list of rewards is centred on its own. The server may send more than the panel has room for.
TEST_F(Fight, EachListOfLevelRewardsIsCentredOnItsOwn) {
  // Builds pairs of an item and its number: 2 gives "10001,1,18001,2".
  const auto list = [](int items) {
    std::string text = "10001,1";
    for (int i = 1; i < items; ++i) text += fmt::format(",{},{}", 18000 + i, i + 1);
    return makeObject({{"ItemList", text}});
  };
  // Items stand 88 apart around the middle of the pane, so two are at -44 and 44 and a single one
  // at 0. A list of nine shows five, and thirty lists of one show twenty. The round brackets in
  // std::vector(30, 1) matter: they make thirty ones, where braces would make the two numbers 30
  // and 1.
  const struct {
    std::vector<int> lists;     // the number of items in each
    std::vector<float> places;  // in drawing order
  } cases[] = {{{2, 1}, {-44, 0, 44}}, {{9}, {-176, -88, 0, 88, 176}}, {std::vector(30, 1), std::vector<float>(20, 0)}};
  for (const auto& each : cases) {
    const Ui panel = createLevelUpPanel(3, makeObject({{"TeamLevelUpReward", makeArray(each.lists, list)}}));
    const Ui pane = panel["paneReward"];
    std::vector<float> places;
    // Taken from the middle of the pane, so that a centred list gives the same figures on both
    // sides of 0.
    for (const Ui& item : pane.children()) places.push_back(item.x() - pane.width() / 2);
    EXPECT_EQ(places, each.places) << each.lists.size() << " lists";
  }
}

TEST_F(Fight, LargeLevelsKeepToTheirRowsOfTheLevelUpPanel) {
  open(fightOf({{.slot = 1}, {.slot = 7, .role = 9, .health = 10}}), false);
  playFight(player);
  // The last level is one below the largest int, because level + 1 is sent as the new level and
  // must not overflow. One level gained means one panel to close each time.
  for (const int level : {1'234'567, 12'345'678, 123'456'789, 2'147'483'646}) {
    player.user().GetRoleData()->merge(
        *makeObject({{"OldLv", level}, {"OldTeamExp", 0}, {"Lv", level + 1}, {"TeamExp", 0}, {"AddTeamExp", 1}}));
    fight->SetFightScore();
    player.waitFor("btnTeamLevelOk");
    for (const char* figure : {"labelOldLv", "labelNowLv"}) expectApart(player.widget(figure).parent());
    if (level == 123'456'789) player.wait(1).screenshot("fight-level-up-large");
    // The old panel has to be gone before the next round of the loop, or waitFor would find it
    // again at once.
    player.tap("btnTeamLevelOk").waitGone("btnTeamLevelOk");
  }
  leaveFight(player);
}

TEST_F(Fight, TheExperienceGainedAndTheRankFitTheirPanel) {
  open(fightOf({{.slot = 1}, {.slot = 7, .role = 9, .health = 10}}), false);
  playFight(player);
  // The ranks cover a rise, a fall and a last rank of 0. The parts of the row may be shown or
  // hidden accordingly, so the check below passes over hidden ones.
  const struct {
    int level, gain, rank, lastRank;
  } cases[] = {{3, 2'147'483'647, 999'999'999, 0},
               {1'234'567, 123'456, 1'234'567, 9'876'543},
               {12'345'678, 12'345'678, 12'345'678, 99'999'999},
               {123'456'789, 123'456'789, 123'456'789, 1}};
  const Ui rankings = player.widget("btnRankings");
  for (const auto& each : cases) {
    player.user().GetRoleData()->merge(*makeObject({{"Lv", each.level},
                                                    {"TeamExp", 40},
                                                    {"AddTeamExp", each.gain},
                                                    {"Rank", each.rank},
                                                    {"LastRank", each.lastRank}}));
    fight->SetFightScore();
    expectInside(player.widget("labelFightScore"), player.widget("paneTeamLv"));
    EXPECT_LE(player.widget("labelFightEndLv").worldBounds().right(), player.widget("labelExpGained").worldBounds().x)
        << each.level;
    // In a row, left of the button.
    float left = player.widget("labelTop").worldBounds().x;
    for (const char* part : {"labelTop", "imgUp", "labelUp"}) {
      if (!player.shown(part)) continue;
      const Rect bounds = player.widget(part).worldBounds();
      EXPECT_GE(bounds.x, left - 0.5f) << part << " " << each.rank;
      EXPECT_LE(bounds.right(), rankings.worldBounds().x) << part << " " << each.rank;
      // The next part must begin where this one ends, give or take half a pixel.
      left = bounds.right();
    }
  }
  player.wait(2).screenshot("fight-large-score");
  leaveFight(player);
}

TEST_F(Fight, AUnitFallsHoweverItLostItsHealth) {
  // Keeps the enemy side alive after slot 7 has fallen, so that the next round comes and the pose
  // can be looked at.
  const Fighter bystander{.slot = 11, .role = 9, .health = kSturdy};
  const auto reading = [](int kind) { return Fighter{.books = std::vector(kDotCount, kind)}; };
  // The health figures leave slot 7 standing after the hero's blow of 50, so that the buff has to
  // finish it: 55 leaves 5 for the poison. In the first case the skill reaches slot 7 as its
  // second target, and in the last a skill without a playback has to fell it.
  const std::pair<const char*, Wave> cases[] = {
      {"second target", {{.role = 37, .sp = 100}, {.slot = 6}, {.slot = 7, .health = 10}, bystander}},
      {"poison", {reading(BUFF_MOGU), {.slot = 7, .health = 55}, bystander}},
      {"lightning", {reading(BUFF_LEIPI), {.slot = 7, .health = 200}, bystander}},
      {"thunder", {reading(BUFF_TIANLEI), {.slot = 7, .health = 120}, bystander}},
      {"rock", {reading(BUFF_LUOSHI), {.slot = 7, .health = 150}, bystander}},
      {"a skill without a playback", {{}, {.slot = 7, .health = 10}, bystander}}};
  player.user().SetAutoFight(true);
  for (const auto& [what, fighters] : cases) {
    FightScreen& screen = open(fightOf(fighters));
    // Matches the last case alone, whose name is the one that begins with an 'a'. Round 1 has
    // begun but the hero has not acted, so the changed skill is the one it uses.
    if (what[0] == 'a') screen.field().unit(0).mTemplate.mAtt[TMPL_ATT_NORMAL_SKILL] = 92;
    // The thunder needs a round more than the others. The std::string makes this compare the text
    // and not two pointers.
    waitForRound(what == std::string("thunder") ? 3 : 2);
    EXPECT_EQ(screen.units[7].pose(), Pose::Down) << what;
  }
  EXPECT_THAT(Log::takeFaults(), ElementsAre("Missing image: img/s92.png")) << "no unit of the game has that skill";
}

TEST_F(Fight, ARevivedUnitRisesWithThreeTenths) {
  FightScreen& screen = open(fightOf({{.attack = 2000}, {.slot = 7, .role = 15}}));
  // The buff has to be there before the blow of 2000, which takes all of the 1000 health. The unit
  // then comes back with 300 and its bar is fully visible again.
  Buffs::CalAddBuff(screen.field(), kNoSlot, 7, BUFF_FUHUO, -1);
  command(player, 0, Command::Attack);
  waitForRound(2);
  EXPECT_EQ(screen.bars.shown(7), 300);
  EXPECT_EQ(player.widget("imgHead7HpBar").opacity(), 255);

  // This blow ends the fight in slow motion. The time scale belongs to the whole game, so a fight
  // removed in the middle has to set it back to 1.
  command(player, 0, Command::Attack);
  player.waitUntil([] { return Director::get().timeScale() < 1; });
  fight.remove();
  EXPECT_EQ(Director::get().timeScale(), 1);
}

// A blow shows the first new buff, rock before ice, and breaks ice that already shows. The rock falls when its own
// effect says, which is before that blow on one screen and after it on another: so it breaks no ice.
TEST_F(Fight, OnlyABlowBreaksTheIce) {
  enum Step { kBlow, kRockFalls };
  // The first blow shows the rock and the second the ice. In the first two cases no blow follows
  // the ice, so it holds whether the rock falls before or after it. In the third the fourth step
  // is a blow on ice already showing, and that one breaks it.
  const struct {
    const char* what;
    std::vector<Step> steps;
    bool frozen;
  } cases[] = {{"the rock falls before the ice shows", {kBlow, kRockFalls, kBlow}, true},
               {"the rock falls on the ice", {kBlow, kBlow, kRockFalls}, true},
               {"a blow falls on the ice", {kBlow, kBlow, kRockFalls, kBlow}, false}};
  for (const auto& each : cases) {
    FightScreen& screen = open(fightOf({{}, {.slot = 6, .health = kSturdy}}));
    Buffs::CalAddBuff(screen.field(), 0, 6, BUFF_LUOSHI, 1);
    Buffs::CalAddBuff(screen.field(), 0, 6, BUFF_BINGDONG, 1);
    for (Step step : each.steps) {
      // Plays the reaction to a hit of 10 directly, without an action before it, so the test sets
      // the order of blows and rock.
      if (step == kBlow) PlayActionHited(screen, {0, 0, {6, NPC_ATT_HP, -10}});
      if (step == kRockFalls) player.waitUntil([&] { return health(6) < kSturdy; });
    }
    player.wait(3);
    EXPECT_EQ(Buffs::CheckBuff(screen.field(), 6, BUFF_BINGDONG) != nullptr, each.frozen) << each.what;
  }
}

TEST(Tutorial, LeadsThroughItsLessonsToAWin) {
  auto player = Player::newAccount();
  // Taps through the spoken lines until the lesson's step is reached. The tap is part of the
  // condition, so it is repeated at each check.
  const auto readUntil = [&](int lesson) {
    player.waitUntil([&] { return player.tapAt({320, 1000}).user().GetTeachStep() == lesson; }, 30);
    player.wait(10).screenshot(fmt::format("fight-lesson-{}", lesson));
  };
  readUntil(kLessonTap);
  // The wrong gesture for this lesson. It is refused without using up the turn, so the card still
  // takes the attack that follows.
  command(player, kPupilSlot, Command::Skill1);
  EXPECT_TRUE(player.canTap("paneBtn1")) << "a lesson takes only its own gesture";
  command(player, kPupilSlot, Command::Attack);
  readUntil(kLessonSwipeUp);
  command(player, kPupilSlot, Command::Skill1);
  readUntil(kLessonSwipeDown);
  command(player, kPupilSlot, Command::Skill2);
  readUntil(kLessonItem);
  EXPECT_FALSE(player.canTap("paneBtn1"));
  EXPECT_EQ(playFight(player), FIGHT_RESULT_WIN);
  player.waitForState(GAME_STAT_STORY1_RUN);
}

// A player may come back to the tutorial at any step. Only the first wave's step and those of the later waves speak.
TEST(Tutorial, AWaveWalksInToALineOnlyAtItsOwnSteps) {
  // A wave that walks in at its own step speaks, and the step then moves on by one, except at the
  // opening, where it stays. One step past kLessonTap the wave comes in silently, and the player's
  // tap brings the next line and the next step.
  const struct {
    int step, shownStep;
    bool speaks;
  } cases[] = {{kLessonOpening, kLessonOpening, true},
               {kLessonTap, kLessonTap + 1, true},
               {kLessonFlight, kLessonFlight + 1, true},
               {kLessonTap + 1, kLessonTap + 1, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.step);
    auto player = Player::newAccount();
    // The step is set as soon as the fight is on screen, before the wave has walked in, because
    // the walk-in decides by it whether to speak.
    player.tap("paneStory0").waitUntil([] { return bool(fightOnScreen()); }).user().SetTeachStep(each.step);
    player.wait(3);
    EXPECT_EQ(player.shown("paneUiSmallDialog1"), each.speaks);
    EXPECT_EQ(player.user().GetTeachStep(), each.shownStep);
    if (each.speaks) continue;
    player.tapAt({320, 1000});
    EXPECT_TRUE(player.shown("paneUiSmallDialog1")) << "a tap goes on with the next line";
    EXPECT_EQ(player.user().GetTeachStep(), each.step + 1);
  }
}

TEST(Scenery, FollowsTheDungeonUnlessToldOtherwise) {
  const auto role = [](int fbIndex, bool raid = false) { return makeObject({{"FbIndex", fbIndex}, {"Sz", raid}}); };
  for (const auto& [fbIndex, background] : {std::pair{450, 1}, {700, 2}, {850, 1}, {1000, 4}, {1200, 0}, {1300, 1}}) {
    EXPECT_EQ(chooseBackground({}, role(fbIndex), TEACH_STEP_END, false), background) << fbIndex;
  }
  // From here on each check adds something that outranks the one before. A lesson gives 0 where
  // dungeon 700 would give 2, a background that is passed in beats the dungeon, a raid beats that
  // with 1, and the last flag beats even the raid with 3.
  EXPECT_EQ(chooseBackground({}, role(700), kLessonTap, false), 0);
  EXPECT_EQ(chooseBackground(4, role(700), TEACH_STEP_END, false), 4);
  EXPECT_EQ(chooseBackground(4, role(700, true), TEACH_STEP_END, false), 1);
  EXPECT_EQ(chooseBackground(4, role(700, true), TEACH_STEP_END, true), 3);
}

}  // namespace
}  // namespace velk
