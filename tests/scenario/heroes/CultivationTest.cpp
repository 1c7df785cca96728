/*
 * Raises heroes through the cultivation panel's own widgets and compares labels, bars and alerts
 * with numbers that follow from the preset account. cultivating() brings a player to the panel's
 * first page, and expectAlert() reads and closes a message so that the next tap finds the panel
 * free. The long first test also restarts the player and reads the raised hero from the
 * battlefield, which proves that the server kept the changes. Some tests edit the account on the
 * server while the panel is open and then tap a page to see the new state.
 */
#include "Heroes.h"
#include "battle/view/FightScreen.h"
#include "hub/heroes/cultivation/PointsPane.h"
#include "localserver/model/Account.h"
#include "support/board/BoardPlay.h"
#include "support/fighting/Fighting.h"

namespace velk {
namespace {

// These ids recur as digits in widget names further down: paneBook18003 is kLightning and
// paneBook18012 is kFrost. A changed id has to be changed there too.
constexpr int kFireShard = 27400;
constexpr int kLightning = 18003;
constexpr int kFrost = 18012;

// Waits for the upgrade button, so a test may tap or read the first page at once.
Player cultivating(const server::Preset& preset) {
  auto player = inQuietHub(preset);
  player.tap("btnXiuxian").waitFor("btnXiuxianUpgrade");
  return player;
}

// Cancel is preferred where the alert has it, so that an offer is turned down and the account
// stays as it was. Waiting until the text is gone keeps the next call from reading this same alert
// again.
void expectAlert(Player& player, const std::string& text) {
  player.waitFor("labelAlertText");
  EXPECT_EQ(player.text("labelAlertText"), text);
  player.tap(player.shown("btnAlertCancel") ? "btnAlertCancel" : "btnAlertOk").waitGone("labelAlertText");
}

TEST(Cultivation, WhatIsRaisedIsKeptAndFights) {
  auto player = cultivating({.level = 6,
                             .coins = 1000,
                             .heroes = {{0}, {7}, {2, 4, 1}, {3, 2}, {30, 1, 4}, {36, 3, 2}, {4}},
                             .items = {{21000, 9}, {21001, 5}, {21002, 2}, {22000, 5}, {kFireShard, 6}, {kFrost, 2}}});
  // unitAt returns a copy, so these values stay as they were before the hero is raised and can be
  // compared with the fighter at the end.
  const CNpc before = unitAt(player, 0);
  player.tap("btnPeach21000").tap("btnPeach21000");
  EXPECT_EQ(player.text("labelExp"), "75/240");
  // 75 of 240 is 31.25 per cent, shown as 31. The bar runs up to it over time: right after the
  // taps it is still below, and a second later it has arrived.
  EXPECT_LT(player.widget("barExp").percent(), 31);
  EXPECT_EQ(player.wait(1).widget("barExp").percent(), 31);

  // 3,375 are missing: three honey peaches and four plain ones, and the jade ones stay.
  player.tap("btnXiuxianUpgrade").wait(0.4f).screenshot("cultivation-level-up");
  // The hero stops at level 6, the account's own level. Of nine plain peaches two were fed by hand
  // and four by the upgrade, which leaves three.
  EXPECT_EQ(player.text("labelNpcLv"), "Lv:6");
  EXPECT_EQ(player.text("btnPeach21000/labelCount"), "3");
  EXPECT_EQ(player.text("btnPeach21002/labelCount"), "2");

  player.tap("btnAddAtt1")
      .tap("btnAddAtt1")
      .tap("btnDelAtt1")
      .tap("btnMaxAtt0")
      .wait(1)
      .screenshot("cultivation-level");
  // Two additions and one removal leave a single point on attribute 1, and the Max button gives
  // attribute 0 the other 14. That spends all 15 points, so attribute 2 can take none.
  EXPECT_EQ(player.text("labelAttNpc34"), "14");
  EXPECT_FALSE(player.canTap("btnAddAtt2"));
  // Adds the gain in the preview label to the present value before the points are confirmed. The
  // check after it allows a difference of 1 between the promised and the real number.
  const int promised = player.widget("labelAtt7").number() + std::stoi(player.text("labelAtt34Add"));
  player.tap("btnConfrimAdd");
  EXPECT_NEAR(player.widget("labelAtt7").number(), promised, 1);

  player.tap("btnXiuxian1");
  // The first skill level costs 400 of the 1,000 coins, which is why 600 are left after the
  // upgrade.
  EXPECT_EQ(player.text("labelSkillMoney0"), "400");
  EXPECT_FALSE(player.shown("btnSkill1Upgrade"));
  player.tap("btnSkill0Upgrade").wait(3).screenshot("cultivation-skills");
  EXPECT_EQ(player.text("labelXiuxianCoins"), "600");

  player.tap("btnXiuxian2").tap("btnDotOpen").wait(0.3f).screenshot("cultivation-unlock").tap("btnAlertOk");
  // A tap on a book takes it in hand, and the next tap on a slot puts it there: lightning goes
  // into slot 3 and frost into slot 0.
  player.tap("paneBook18003")
      .tap("cbDot3")
      .wait(1)
      .tap("paneBook18012")
      .screenshot("cultivation-book-in-hand")
      .tap("cbDot0");
  // With no book in hand, a tap on a filled slot opens its tip instead. Unloading returns the
  // frost book, so its count is 2 again and slot 0 must be empty in the fight.
  player.wait(1).tap("cbDot0").screenshot("cultivation-books").tap("btnDotTipUnload");
  EXPECT_EQ(player.text("paneBook18012/labelCount"), "2");

  player.tap("btnXiuxian3").wait(0.5f).screenshot("cultivation-stars");
  EXPECT_EQ(player.text("labelNeedCount"), "6/5");
  player.tap("btnJin").wait(0.5f).screenshot("cultivation-star-up");
  EXPECT_EQ(player.text("labelNeedCount"), "0/10");
  // Forgetting the earlier traffic makes the count below cover this one tap: with 0 of 10 in the
  // bag, the panel sends no request.
  player.wire().forget();
  EXPECT_EQ(player.tap("btnJin").wire().count("XiuXian"), 0);

  // Moving the hero to place 3 shows that the raised values travel with him, and the restart makes
  // the client take them from the server anew.
  player.tap("btnXiuxianClose").tap("btnTeam").dragOnto("paneTeam0", "paneTeam3").tap("paneTeamClose");
  enterDungeon(dismissHint(player.restart().waitForHub()), 0);
  CNpc fighter;
  Timers watch;
  // playBoard runs the fight to its end, so the unit has to be caught on the way. The timer looks
  // ten times a second and copies the unit at place 3 once; a level above 0 marks the copy as
  // taken. The timer refers to fighter, which is declared first and therefore outlives it.
  watch.every("fighter", 0.1f, [&] {
    const auto fight = fightOnScreen();
    if (!fight || !fight->screen() || fighter.GetAtt(NPC_ATT_LEVEL) > 0) return;
    if (const Battlefield& field = fight->screen()->field(); field.has(3)) fighter = field.unit(3);
  });
  playBoard(player);
  const std::map<int, int> expected = {{NPC_ATT_LEVEL, 6},    {NPC_ATT_LI, 14},   {NPC_ATT_TI, 1},
                                       {NPC_ATT_STAR, 1},     {NPC_ATT_DOT0, -1}, {NPC_ATT_DOT3, kLightning},
                                       {NPC_ATT_SKILL1_LV, 1}};
  for (const auto& [attribute, value] : expected) EXPECT_EQ(fighter.GetAtt(attribute), value) << attribute;
  EXPECT_GT(fighter.GetAtt(NPC_ATT_ATTACK), 2 * before.GetAtt(NPC_ATT_ATTACK));
}

TEST(Cultivation, ResetCostsWhatItsAlertSaysAndUnconfirmedPointsAreDropped) {
  auto player = cultivating({.level = 20, .ingots = 60, .heroes = {{0, 20}, {7}}});
  // The points are set but not confirmed, and going to the other hero and back drops them. All 57
  // are free again, which fits three points for each of the 19 levels above the first.
  player.tap("btnMaxAtt2").tap("paneNpcListOne1").tap("paneNpcListOne0");
  EXPECT_EQ(player.text("labelAddDotNum"), "57");
  // Nothing has been confirmed yet, so there is nothing to reset.
  EXPECT_FALSE(player.canTap("btnResetAdd"));
  player.tap("btnMaxAtt2").tap("btnConfrimAdd").tap("btnResetAdd").waitForText("50 ingots").tap("btnAlertOk");
  EXPECT_EQ(player.text("labelAddDotNum"), "57");
  EXPECT_EQ(player.user().GetItemNum(ITEM_YUANBAO), 10);
  // The first reset took 50 of the 60 ingots. The second needs 50 again and finds 10, so its
  // confirmation ends in the alert about ingots.
  player.tap("btnMaxAtt0").tap("btnConfrimAdd").tap("btnResetAdd").tap("btnAlertOk");
  expectAlert(player, player.user().text(TEXT_NO_INGOTS));
}

TEST(Cultivation, RefusalsExplainThemselvesAndLeaveThePanelUsable) {
  auto player = cultivating({.level = 1, .coins = 400, .heroes = {{0}, {7}}, .items = {{22000, 4}}});
  const CUserData& user = player.user();
  // Hero and account are both at level 1, and a hero can't rise above the account.
  expectAlert(player.tap("btnXiuxianUpgrade"), user.text(TEXT_HERO_AT_LIMIT));
  expectAlert(player.tap("btnXiuxian1").tap("btnSkill0Upgrade"), user.text(TEXT_NEEDS_LEVEL, 2));
  for (const auto& [code, row] : {std::pair{400001, TEXT_NO_MATERIALS}, std::pair{400002, TEXT_HERO_NOT_READY}}) {
    // The stars page opens on a good reply. When the server refuses, the alert explains why and
    // the skills page stays selected.
    player.wire().refuse("XiuXian", code);
    expectAlert(player.tap("btnXiuxian3"), user.text(row));
    EXPECT_TRUE(player.widget("btnXiuxian1").selected());
  }
  // One coin less than the 400 that the skill costs. The bag also holds four of item 22000, while
  // the first test opens a slot with five.
  player.server().edit(Player::kLogin, [](server::Account& account) { account.bag[ITEM_TONGQIAN] = 399; });
  expectAlert(player.tap("btnXiuxian2").tap("btnDotOpen").tap("btnAlertOk"), user.text(TEXT_NO_DOT_MATERIAL));
  expectAlert(player.tap("btnXiuxian1").tap("btnSkill0Upgrade"), user.text(TEXT_NO_COINS));
  player.tap("btnXiuxianClose").waitGone("btnXiuxianClose").tap("btnTeam");
}

TEST(Cultivation, LateAnswerGoesToTheHeroThatItIsAbout) {
  auto player = cultivating({.level = 3, .heroes = {{0}, {7}}});
  // The answer takes 2 seconds, and the player has gone to the other hero before it comes. Waiting
  // 3 lets it arrive while that hero is on screen, where his name and level must stay and just the
  // first hero's list entry changes.
  player.wire().delayReply("XiuXian", 2);
  player.tap("btnXiuxianUpgrade").tap("paneNpcListOne1").tap("btnXiuxian2").wait(3);
  EXPECT_EQ(player.text("labelNpcName"), "Ginseng Child");
  EXPECT_EQ(player.text("labelNpcLv"), "Lv:1");
  EXPECT_EQ(player.text("paneNpcListOne0/labelNpcListLv"), "Lv.3");
  EXPECT_TRUE(player.widget("btnXiuxian0").selected());
  player.tap("btnXiuxianClose");
}

TEST(Cultivation, HintOpensThePageAndTheHeroThatItNames) {
  auto player = Player::launch();
  // The preset has to be in place before the player enters the room. With no plain peach and no
  // lightning book in the bag, the hint leads to the skills page.
  player.server().preset(Player::kLogin, {.level = 3, .heroes = {{0}, {2, 3}}, .items = {{21000, 0}, {kLightning, 0}}});
  // Pigsy leads the party, and joined after the Monkey King.
  player.server().edit(Player::kLogin, [](server::Account& me) { std::swap(me.lineup[0], me.lineup[1]); });
  player.enterRoom().waitFor("btnHintGo").wait(4).screenshot("cultivation-hint");
  EXPECT_TRUE(player.sees("Pigsy"));
  player.tap("btnHintGo").waitFor("btnSkill0Upgrade");
  EXPECT_EQ(player.text("labelNpcName"), "Pigsy");
}

// The battle counts a skill's level from 1, and its texts must tell what it does there.
TEST(Cultivation, SkillTextsShowWhatTheBattleDoes) {
  const struct {
    int npc, skill;
    std::function<int(int)> atLevel;
  } skills[] = {
      {15, 61, [](int level) { return 50 + 20 * level; }},  // Bone Spikes: damage
      {0, 1, [](int level) { return 2 * level; }},          // Golden Cudgel: per cent of defence ignored
  };
  for (const auto& [npc, id, atLevel] : skills) {
    auto player = cultivating({.heroes = {{npc}}});
    const CSkill& skill = *player.user().skill(id);
    // Stored levels start at 0 and shown levels at 1. Stored 0 reads Lv:1, where Bone Spikes deals
    // 50 + 20 * 1 = 70 and the next level 90. Stored 49 is level 50, the last, so no next text is
    // checked there.
    for (const int stored : {0, 20, 48, 49}) {
      player.server().edit(Player::kLogin, [&](server::Account& account) { account.heroes[0].skills[0] = stored; });
      // Leaving the skills page and coming back makes it show the level that was just edited on
      // the server.
      player.tap("btnXiuxian0").tap("btnXiuxian1");
      EXPECT_EQ(player.text("labelSkill0Lv"), fmt::format("Lv:{}", stored + 1));
      EXPECT_EQ(player.text("labelSkill0Des"), GameTools::ChangeStrStr(skill.GetDes(), 0, atLevel(stored + 1))) << id;
      if (stored < 49) {
        EXPECT_EQ(player.text("labelSkill0Next"), GameTools::ChangeStrStr(skill.GetNext(), 0, atLevel(stored + 2)));
      }
    }
  }
}

TEST(Cultivation, PreviewFollowsGradeAndGrowth) {
  // A unit filled by hand is enough here, because the preview is computed from the level, the star
  // grade and the template without a player or a server.
  CNpc hero;
  hero.mAtt[NPC_ATT_LEVEL] = 30;
  hero.mMaxAtt[NPC_ATT_STAR] = 2;
  hero.mTemplate.mAtt = {0, 0, 0, 0, 100, 10, 50, 200, 9000};
  EXPECT_EQ(GetValueChange(NPC_ATT_TI, 5, hero), 6);
  EXPECT_EQ(GetValueChange(NPC_ATT_TI, 0, hero), 0);
  EXPECT_EQ(GetValueChange(NPC_ATT_LI, 3, hero), 0);
  EXPECT_EQ(GetValueChange(NPC_ATT_YU, 10, hero), 80);
}

// A label that is too small shrinks its text, so each text is measured in a label that may grow instead.
TEST(Cultivation, EverySkillAndBookTextFitsAtFullSize) {
  auto player = cultivating({});
  const auto expectFit = [&](const std::string& text, float font, Size room) {
    // The label keeps the room's width and may grow in height, so a text that needs another line
    // becomes higher than its room and fails.
    EXPECT_LE(Ui::makeLabel(text, font).wrap(room.width).height(), room.height) << text;
  };
  for (const CSkill& skill : player.user().mSkillTable) {
    // Level 50 is the highest, so the texts are measured with the numbers of a fully raised skill.
    const float value = CUserData::GetSkillNum(skill.mId, 50);
    expectFit(skill.GetName(), 23, {player.widget("labelSkill0Title").width(), 30});
    expectFit(GameTools::ChangeStrStr(skill.GetDes(), 0, value), 18, player.widget("labelSkill0Des").size());
    expectFit(GameTools::ChangeStrStr(skill.GetNext(), 0, value), 18, {player.widget("labelSkill0Next").width(), 24});
  }
  player.server().edit(Player::kLogin, [](server::Account& account) {
    for (int book = 18000; book <= 18022; ++book) account.bag[book] = 1;
  });
  player.tap("btnXiuxian2").screenshot("cultivation-all-books");
  const Rect tip = player.widget("paneDotTip").worldBounds();
  for (int book = 18000; book <= 18022; ++book) {
    const Rect text = player.tap(fmt::format("paneBook{}", book)).widget("labelDotTipDes").worldBounds();
    // Testing the one corner is enough to notice a description that is too wide or too long on
    // that side of the tip.
    EXPECT_TRUE(tip.contains({text.x + text.width, text.y})) << book;
  }
}

}  // namespace
}  // namespace velk
