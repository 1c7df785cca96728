/*
 * Plays the story dungeons through the widgets of a client connected to a local test server. The
 * tests start from a preset account, open the dungeon panel and walk its pages in order: stages,
 * friends, party, fight. Page contents are read from the widgets, but the party is read from the
 * server's account, so a drag or a pick counts only once the server has taken it. Requests are
 * counted, refused or delayed to check what the screen alone cannot tell.
 */
#include <gtest/gtest.h>

#include "hub/VantoGUIWorld.h"
#include "localserver/model/Account.h"
#include "support/board/BoardPlay.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

// Four heroes in the party and two in reserve, on the second stage of the second chapter.
server::Preset pilgrim() {
  // Places are filled in list order: 0, 2, 3 and 6 form the party, 1 and 7 wait in reserve. The
  // lineups expected below depend on this order, so moving or adding a hero changes them.
  return {.level = 5, .heroes = {{0, 30, 4}, {2, 30, 2}, {3, 30, 1}, {6, 30}, {1, 30, 3}, {7, 30}}, .progress = 101};
}

Player withPanelOpen(const server::Preset& preset = pilgrim()) {
  auto player = inQuietHub(preset);
  player.tap("btnFuben").waitFor("btnWorldFbClose").wait(1);
  return player;
}

// The npc on each place, or -1.
std::vector<int> lineupOf(Player& player) {
  std::vector<int> npcs;
  player.server().edit(Player::kLogin, [&](server::Account& account) {
    // A place holds the id of an owned hero, or 0 when it is empty. Npc 0 is a real hero, so an
    // empty place has to come out as -1.
    for (const int id : account.lineup) npcs.push_back(id ? account.hero(id)->npc : -1);
  });
  return npcs;
}

void tapUnderHand(Player& player) {
  // The hand is looked up a second time for the tap. The chained wait is evaluated before the
  // argument of tap, so that lookup happens once the hand is there.
  player.wait(1).waitUntil([] { return static_cast<bool>(underHand()); }).tap(underHand());
}

TEST(StoryDungeons, ChaptersListTheirStagesAndTellOfThem) {
  auto player = withPanelOpen();
  player.screenshot("dungeon-stages");
  EXPECT_EQ(player.text("labelUiWorldFbTitle"), "Eagle Grief Stream");
  // This image marks the stage still to be won. Cleared stages lack it, and the stage after it is
  // not listed at all until this one is won.
  EXPECT_TRUE(player.shown("btnJqFbIndex1/imgJqFbStat0"));
  EXPECT_EQ(player.text("btnJqFbIndex1/labelGoodLv"), "6");
  EXPECT_FALSE(player.shown("btnJqFbIndex0/imgGoodLevel"));
  EXPECT_FALSE(player.shown("btnJqFbIndex2"));
  EXPECT_FALSE(player.shown("btnUiWorldFbRight"));

  player.tap("btnJqFbIndex1/btnJqFbDetail").waitForText("know why.").wait(11).screenshot("dungeon-detail");
  EXPECT_FALSE(player.widget("svUiFbDetailRewards").children().empty());
  player.tap("btnUiFbDetailClose").step();
  EXPECT_FALSE(player.sees("know why."));

  player.tap("btnUiWorldFbLeft").waitForText("Tiger's Peak").wait(0.5f).screenshot("dungeon-stages-cleared");
  EXPECT_FALSE(player.shown("btnJqFbIndex3/imgJqFbStat0"));
  EXPECT_FALSE(player.shown("btnUiWorldFbLeft"));
  player.tap("btnJqFbIndex0/btnJqFbDetail").wait(0.2f);
  EXPECT_EQ(player.widget("svUiFbDetailDrops").children().size(), 6u);
  // Rewards are listed for the stage still to be won; a cleared one shows its drops and hides
  // them.
  EXPECT_FALSE(player.shown("svUiFbDetailRewards"));

  // Back from the friends, the list is at the newest chapter again.
  player.tap("btnUiFbDetailClose").tap("btnJqFbIndex2").tap("btnUiWorldFbBack").waitForText("Shrimp Shoals");
  player.tap("btnWorldFbClose").waitUntil([&] { return player.canTap("btnFuben"); });
  EXPECT_EQ(player.screen<VantoGUIWorld>()->GetStat(), WORLD_STAT_IDLE);
}

TEST(StoryDungeons, PlayerTakesAFriendRearrangesThePartyAndOpensTheNextStage) {
  auto player = withPanelOpen();
  player.tap("btnJqFbIndex1").waitForText("Moon Fisher").wait(0.5f).screenshot("dungeon-friends");
  // The detail button lies on the friend's own card. It must open his attributes without choosing
  // him, or the next tap would land on another page.
  player.tap("btnJqFbIndex0/btnJqFbDetail").tap("btnNpcAttClose");
  player.tap("btnJqFbIndex0").waitForText("know why.").wait(11).screenshot("dungeon-array");
  EXPECT_TRUE(player.sees("Crab General"));
  EXPECT_TRUE(player.shown("imgLock5"));
  EXPECT_EQ(player.widget("paneFbBtn0").height(), player.widget("paneUiWorldFbBody").height() - 64);

  // Place 5 is locked, so this drag sends nothing: the one ChangeTN counted comes from choosing
  // the friend.
  player.dragOnto("paneHeroBg0", "paneHeroBg5").wait(0.2f);
  EXPECT_EQ(player.wire().count("ChangeTN"), 1);
  // Dropping on a taken place swaps the two, so 0, 2, 3, 6 becomes 6, 2, 3, 0. Picking the first
  // reserve, npc 1, for place 1 then gives the 6, 1, 3, 0 expected below.
  player.dragOnto("paneHeroBg3", "paneHeroBg0").wait(0.2f);
  EXPECT_EQ(player.widget("paneHeroBg3").color(), kWhite);
  player.tap("paneHeroBg1").waitForText("White Dragon").wait(0.5f).screenshot("dungeon-picker");
  // Leaving the picker without a choice must change nothing, so it is opened again for the real
  // pick.
  player.tap("btnUiWorldFbBack").tap("paneHeroBg1").tap("btnJqFbIndex0").waitFor("btnEnterFb");
  EXPECT_EQ(lineupOf(player), (std::vector{6, 1, 3, 0, -1, -1}));

  player.tap("btnEnterFb").waitForState(GAME_STAT_FB);
  EXPECT_EQ(player.wire().lastRequest("playerEnterFb")->getInt("FbIndex"), 101);
  // Ends the test if the board is not played through, because the next stage opens only after a
  // win.
  ASSERT_TRUE(playBoard(player));
  leaveEndScreen(player);
  dismissHint(player);
  player.tap("btnFuben").waitFor("btnJqFbIndex2/imgJqFbStat0");
  EXPECT_EQ(player.text("btnJqFbIndex2/labelJqFbTitle"), "Crab Narrows");
}

TEST(StoryDungeons, PartyOfSixHasNoGuestButCanStillBeChanged) {
  server::Preset full = pilgrim();
  full.level = 30;
  // With seven heroes and six places, this one is the only reserve, so the first entry of the
  // picker is npc 31.
  full.heroes.push_back({31, 30});
  auto player = withPanelOpen(full);
  player.tap("btnJqFbIndex0").waitFor("btnUiWorldFbBack").tap("btnJqFbIndex0").waitFor("btnEnterFb");
  player.wait(3).screenshot("dungeon-array-full").tap("paneHeroBg5").tap("btnJqFbIndex0").waitFor("btnEnterFb");
  EXPECT_EQ(lineupOf(player), (std::vector{0, 2, 3, 6, 1, 31}));
}

TEST(StoryDungeons, EveryRefusalLeadsBackToAPageThatWorks) {
  server::Preset tired = pilgrim();
  tired.health = 4;
  auto player = withPanelOpen(tired);
  const auto refusedTap = [&](const char* command, const char* widget) {
    // A refusal is used up by one request, which is why repeating the same tap afterwards
    // succeeds. Set it right before the step it is meant for.
    player.wire().refuse(command, kRefused);
    player.tap(widget).wait(1.5f);
  };
  refusedTap("GetFHeroes", "btnJqFbIndex1");
  player.waitForText("Shrimp Shoals").tap("btnJqFbIndex1").waitForText("Moon Fisher");
  refusedTap("ChangeTN", "btnJqFbIndex0");
  player.waitForText("Moon Fisher").tap("btnJqFbIndex0");
  refusedTap("GetNotTeamHeroes", "paneHeroBg0");
  player.tap("paneHeroBg0");
  refusedTap("ChangeTN", "btnJqFbIndex0");
  player.wire().refuse("ChangeTN", kRefused);
  player.dragOnto("paneHeroBg0", "paneHeroBg1");
  // The pick and the drag were both refused, so the server still has the lineup of the preset.
  EXPECT_EQ(lineupOf(player), (std::vector{0, 2, 3, 6, -1, -1}));

  // With 4 health the client stops by itself: the alert appears and no playerEnterFb goes out.
  player.tap("btnEnterFb").waitForText(player.user().text(TEXT_HP_LOW)).tap("btnAlertCancel");
  EXPECT_EQ(player.wire().count("playerEnterFb"), 0);

  // Stages that come after the panel has closed do not open it again.
  player.tap("btnUiWorldFbBack").waitForText("Moon Fisher").wire().delayReply("GetFb", 3);
  // The stages arrive 3 seconds after they are asked for. The panel closes after 1 and the check
  // comes after about 5, so the late answer has met a closed panel by then.
  player.tap("btnUiWorldFbBack").wait(1).tap("btnWorldFbClose").wait(4);
  EXPECT_FALSE(player.shown("btnWorldFbClose"));
  EXPECT_TRUE(player.canTap("btnFuben"));
}

TEST(StoryDungeons, TutorialHandLeadsIntoTheDungeon) {
  auto player = Player::launch();
  player.server().preset(Player::kLogin, {.level = 2, .teachStep = TEACH_STEP_HUB_JITAN, .progress = 1});
  player.server().edit(Player::kLogin, [](server::Account& me) { me.tutorial.altar = me.tutorial.raid = true; });
  player.enterRoom().waitForHub().tapAt({320, 600}).wait(0.2f).tapAt({320, 600});
  tapUnderHand(player);
  player.wait(1.5f).screenshot("dungeon-lesson-stage");
  tapUnderHand(player);
  tapUnderHand(player);

  player.wait(1.2f).screenshot("dungeon-lesson-drag");
  // The lesson leaves only the drag open: entering, going back and the third place are all locked.
  for (const char* locked : {"btnEnterFb", "btnUiWorldFbBack", "paneHeroBg2"}) EXPECT_FALSE(player.canTap(locked));
  // A plain tap on the hero must not upset the lesson. The drag then swaps the first two places,
  // turning 0, 7 into 7, 0.
  player.tap("paneHeroBg1").dragOnto("paneHeroBg1", "paneHeroBg0").wait(0.5f).screenshot("dungeon-lesson-enter");
  EXPECT_EQ(lineupOf(player), (std::vector{7, 0, -1, -1, -1, -1}));
  tapUnderHand(player);
  player.waitForState(GAME_STAT_FB).wait(1);
  EXPECT_EQ(player.user().GetTeachStep(), TEACH_STEP_HUB_QING);
}

}  // namespace
}  // namespace velk
