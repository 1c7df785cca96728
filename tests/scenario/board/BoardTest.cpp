/*
 * Plays whole turns on the board through the player's own taps, against a local server, and checks
 * the screen, the user data and the requests sent. Many tests start from onBoard, which plants a
 * run in the server's account, enters the dungeon and clears the record of requests, so that moves
 * lists just what the test itself caused. From there a test throws the die or picks a number,
 * waits for a sub-state and lets finishTurn or playBoard carry the rest. The BoardFaults tests
 * also refuse, edit, delay or cut the server's answers and check that the player can still go on.
 */
#include "core/model/Random.h"
#include "core/ui/Tints.h"
#include "localserver/features/board/Run.h"
#include "platform/engine/audio/Audio.h"
#include "support/board/BoardPlay.h"
#include "support/fighting/Fighting.h"

namespace velk {
namespace {

using testing::Contains;

const std::vector<server::PresetHero> kStrongParty{{0, 60, 4}, {2, 60, 4}, {6, 60, 4}, {1, 60, 4}, {3, 60, 4}};
constexpr int kGuardCell = 4;  // of the first stage
// Cells count from 0. A walk that would go further ends here, and so does a position from the
// server that lies beyond.
constexpr int kLastCell = 23;

// Stage numbers are the chapter times 100 plus 0 to 3, so 503 is the last stage that the chapter
// tests play. The 30 dice pay for the chosen walks, one each.
server::Preset veteran() {
  return {.level = 60, .heroes = kStrongParty, .items = {{ITEM_SHAIZI, 30}}, .progress = 503};
}

VantoGUIFbMap& board(const Player& player) { return *player.screen<VantoGUIFbMap>(); }

// The defaults put the party on the first cell of the first stage, with a throw of 1 to come.
struct Scene {
  int stage = 0;
  int cell = 0;
  int die = 1;
  std::map<int, int> events;  // by cell, in place of the stage's own
};

// The party stands ready on a board that the server remembers as under way.
Player onBoard(const Scene& scene, const server::Preset& preset = veteran()) {
  auto player = Player::inHub(preset);
  // The run has to be in the account before the dungeon is entered, because the entry is what
  // brings it to the board.
  player.server().edit(Player::kLogin, [&](server::Account& account) {
    IntArray cells = server::findStage(scene.stage)->cells;
    // The key is used as an index as it is, so it must be a cell that the stage has.
    for (const auto& [cell, code] : scene.events) cells[cell] = code;
    account.state<server::Run>() = {
        .cells = cells, .stage = scene.stage, .cell = scene.cell, .eventDone = true, .die = scene.die};
  });
  enterDungeon(player, scene.stage);
  finishTurn(player);
  // Entering sends requests of its own. They are dropped here so that a test can compare the full
  // list of moves.
  player.wire().forget();
  return player;
}

// The sub-state has to be caught while it lasts, so call this right after the action that leads to
// it.
Player& waitForSub(Player& player, FbMapSub sub, Where where = {}) {
  return player.waitUntil([&] { return board(player).subStat() == sub; }, 20, where);
}

// The moves sent so far, as "EnterFb,Type".
std::vector<std::string> moves(const Player& player, std::string_view command = "FbMoveSeqIndex") {
  std::vector<std::string> sent;
  for (const auto& request : player.wire().requests()) {
    // A raid moves with another command, so the default gives an empty list there.
    if (request.command != command) continue;
    // In the tests below a walk shows as "0,0", the end of a cell without a fight as "2,0", a
    // fight that is won as "2,1", and a lost one as "3,1" followed by "3,0".
    sent.push_back(fmt::format("{},{}", request.params->getInt("EnterFb"), request.params->getInt("Type")));
  }
  return sent;
}

using Moves = std::vector<std::string>;

// The copy of a chosen number that flies out of the closed cloud panel.
Ui flyingNumber(const Player& player, int steps) {
  const std::string picture = player.widget(fmt::format("btnJindou{}", steps)).picture();
  // The copy has no name, which tells it from named children with the same picture. Without a
  // match the result is an empty Ui.
  for (const Ui& child : player.widget("paneFb").children()) {
    if (child.name().empty() && child.picture() == picture) return child;
  }
  return {};
}

// The parameter is the chapter, from 0 to 5.
class Chapter : public testing::TestWithParam<int> {};

TEST_P(Chapter, EveryStageIsPlayedToItsEndScreen) {
  server::Preset preset = veteran();
  preset.progress = GetParam() * 100;
  auto player = Player::inHub(preset);
  // Chapter 2, for example, plays the stages 200 to 203.
  for (int stage = preset.progress; stage < preset.progress + 4; ++stage) {
    enterDungeon(player, stage);
    // Only the chapter's first stage stops after one turn for a picture; playBoard then goes on
    // from wherever that turn ended.
    if (stage == preset.progress) {
      finishTurn(player);
      playTurn(player);
      player.wait(3).screenshot(fmt::format("board-chapter{}", GetParam()));
    }
    ASSERT_TRUE(playBoard(player)) << stage;
    EXPECT_EQ(board(player).cell(), kLastCell);
    EXPECT_THAT(player.hostCalls(), Contains(fmt::format("UmengStartLevel {}", stage)));
    // The next round enters its dungeon from the hub, so the end screen has to be left first.
    leaveEndScreen(player);
  }
}

INSTANTIATE_TEST_SUITE_P(Board, Chapter, testing::Range(0, 6));

TEST(Board, TheLastFightLeadsToStarsAndRewards) {
  // From cell 22 a throw of 6 has one cell to go, and the walk stops on the last one.
  auto player = onBoard({.cell = kLastCell - 1, .die = 6});
  playTurn(player);
  player.wait(2).screenshot("board-end");
  EXPECT_EQ(moves(player), (Moves{"0,0", "2,1"}));
  EXPECT_TRUE(player.wire().lastRequest("FbMoveSeqIndex")->getObject("Obj")->getObject("fd")->contains("fdi"));
  EXPECT_EQ(player.widget("imgLight2").opacity(), 255);
  EXPECT_EQ(player.widget("imgOver1").opacity(), 255);
  EXPECT_EQ(player.widget("imgOver").opacity(), 0);
  EXPECT_EQ(player.text("imgReward0/labelCount"), "400");
  EXPECT_FALSE(player.shown("btnUiFbEndNext") || player.shown("labelZhuNum"));

  leaveEndScreen(player);
  // Leaving the end screen reports the outcome: 1 after a victory, while a defeat or a retreat
  // reports 2.
  EXPECT_EQ(player.wire().lastRequest("FbMoveSeqIndex")->getObject("Obj")->getInt("Result"), 1);
}

TEST(Board, TheDieLandsOnTheServersFaceAndThePartyTrailsItsLeader) {
  auto player = onBoard({.cell = 5, .die = 3});
  const Vec2 go = player.widget("paneGo").worldBounds().center();
  // The touch goes down on the panel but is let go far from it, so no request may be sent.
  player.stage().touchDown(go).wait(0.4f).screenshot("board-die").touchMove({320, 600}).touchUp({320, 600}).wait(1);
  EXPECT_EQ(moves(player), Moves{}) << "dragging off the panel takes the throw back";

  player.tap("paneGo");
  waitForSub(player, FBMAP_SUB_WALK).wait(1.6f).screenshot("board-walk");
  EXPECT_EQ(player.widget("imgGoShaizi").picture(), "img/ui_158.png");
  EXPECT_FALSE(player.canTap("paneGo"));
  finishTurn(player);
  player.wait(3);

  const CellTable& cells = board(player).map().cells();
  // From 5 a throw of 3 leads to 8, where the leader takes the main point. The other four fill the
  // cells behind it, two to a cell, main point first.
  const Vec2 places[] = {cells[8].main, cells[7].main, cells[7].side, cells[6].main, cells[6].side};
  for (int position = 0; position < 5; ++position) {
    EXPECT_EQ(board(player).party().GetPosHero(position)->position(), places[position]) << position;
  }
  EXPECT_EQ(moves(player), (Moves{"0,0", "2,0"}));
}

TEST(Board, AChosenWalkEndsBeforeTheGuardAndGoingOnCostsHealth) {
  auto player = onBoard({.cell = kGuardCell - 2});
  player.tap("btnJindouyun").wait(0.3f).screenshot("board-cloud").tap("btnJindou6");
  // The player chose 6, but the guard stands 4 - 2 = 2 cells ahead, so only 2 is sent.
  EXPECT_EQ(player.wire().lastRequest("FbMoveSeqIndex")->getObject("Obj")->getInt("Step"), 2);
  player.waitUntil([&] { return board(player).subStat() != FBMAP_SUB_WALK; }).wait(0.3f).screenshot("board-guard");
  // While the guard is there the leader waits on the side point; once the fight is over it has
  // moved to the main one.
  EXPECT_EQ(board(player).party().leader()->position(), board(player).map().cells()[kGuardCell].side);

  finishTurn(player);
  EXPECT_EQ(board(player).party().leader()->position(), board(player).map().cells()[kGuardCell].main);
  // One of the 30 dice went on the chosen number.
  EXPECT_EQ(player.text("labelShaiziNum"), "29");
  EXPECT_EQ(Audio::music(), "sound/fb0.mp3");
  const int health = player.widget("labelHpNow").number();
  player.tap("btnJindouyun").tap("btnJindou1").wait(0.5f);
  // Going on from a guarded cell costs 5 health, even after its fight.
  EXPECT_EQ(player.widget("labelHpNow").number(), health - 5);
}

TEST(Board, AChosenNumberGoesToTheServerWholeAndFliesOutWhateverTheWalkDoes) {
  {
    // Code 0 replaces the stage's own events on the last three cells, so nothing there cuts the
    // chosen number short.
    auto player = onBoard({.cell = kLastCell - 3, .events = {{kLastCell - 2, 0}, {kLastCell - 1, 0}, {kLastCell, 0}}});
    player.tap("btnJindouyun").tap("btnJindou6");
    // Only three cells are left from 20, yet 6 is sent: the end of the board does not shorten the
    // number as a guard does.
    EXPECT_EQ(player.wire().lastRequest("FbMoveSeqIndex")->getObject("Obj")->getInt("Step"), 6);
    player.wait(0.6f).screenshot("board-chosen-steps");
    EXPECT_EQ(flyingNumber(player, 6).position(), kDieLanding);
    finishTurn(player);
    EXPECT_EQ(board(player).cell(), kLastCell);
    EXPECT_EQ(player.user().roleInt("FbPos"), kLastCell) << "the server walks no further either";
  }
  server::Preset weary = veteran();
  // One less than the 5 that leaving a guarded cell costs, so the choice ends in a notice and no
  // request goes out.
  weary.health = 4;
  auto player = onBoard({.cell = kGuardCell}, weary);
  player.tap("btnJindouyun").tap("btnJindou3").waitForText(player.user().text(TEXT_HP_LOW)).wait(0.6f);
  player.screenshot("board-chosen-no-walk");
  EXPECT_EQ(flyingNumber(player, 3).position(), kDieLanding) << "also when there is no walk";
  EXPECT_EQ(moves(player), Moves{});
}

TEST(Board, AnAmbushFightsOnlyWhereAWalkEndsAndItsResultShowsTheRanks) {
  constexpr int kAmbushCell = 10;
  {
    // From 9 a throw of 2 passes the ambush on cell 10 and ends on 11, so the turn closes with
    // "2,0" and no fight.
    auto player = onBoard({.stage = 2, .cell = kAmbushCell - 1, .die = 2});
    playTurn(player);
    EXPECT_EQ(moves(player), (Moves{"0,0", "2,0"}));
  }
  auto player = onBoard({.stage = 2, .cell = kAmbushCell - 1, .die = 1});
  throwDie(player);
  waitForSub(player, FBMAP_SUB_CG_SHOWN).wait(0.6f).screenshot("board-ambush");
  EXPECT_EQ(playFight(player), FIGHT_RESULT_WIN);
  // The board stays hidden behind the fight's result and comes back only when the turn is
  // finished.
  EXPECT_FALSE(board(player).isVisible());
  player.wait(2).tap("paneRank").waitFor("svList").wait(0.3f);
  EXPECT_THAT(Finger::textsIn("svList"), Contains("Wukong"));
  player.tap("btnClose");
  finishTurn(player);
  EXPECT_TRUE(board(player).isVisible());
}

TEST(Board, EveryEventWithoutAFightRunsItsCourse) {
  // An empty sound means that none is checked.
  struct Case {
    int code;
    FbMapSub passes;  // the sub-state in which it shows
    std::string sound;
  };
  const Case cases[] = {
      {1, FBMAP_SUB_FACE},
      {6, FBMAP_SUB_EVENT_PLAY},
      {14, FBMAP_SUB_FACE},
      {15, FBMAP_SUB_FACE},
      {30, FBMAP_SUB_CG_SHOWN},
      {50, FBMAP_SUB_EVENT_DONE},
      {103, FBMAP_SUB_EVENT_PLAY},
      {110, FBMAP_SUB_EVENT_DONE},
      {200, FBMAP_SUB_EVENT_PLAY, "sound/e41.mp3"},
      {201, FBMAP_SUB_CG_SHOWN},
      {202, FBMAP_SUB_EVENT_PLAY},
      {210, FBMAP_SUB_EVENT_PLAY},
      {220, FBMAP_SUB_EVENT_PLAY},
      {241, FBMAP_SUB_EVENT_PLAY, "sound/e42.mp3"},
      {300, FBMAP_SUB_EVENT_DONE},
      {600, FBMAP_SUB_EVENT_PLAY, "sound/e43.mp3"},
      {601, FBMAP_SUB_EVENT_PLAY, "sound/e44.mp3"},
      {602, FBMAP_SUB_EVENT_PLAY, "sound/e45.mp3"},
      {604, FBMAP_SUB_EVENT_PLAY, "sound/e46.mp3"},
  };
  Scene scene;
  // Case i lies on cell i + 1, so walks of one step meet the cases in order. The cells before the
  // last one leave room for 22 cases, and each case also uses up a die.
  for (int i = 0; i < std::ssize(cases); ++i) scene.events[i + 1] = cases[i].code;
  auto player = onBoard(scene);
  for (const Case& event : cases) {
    SCOPED_TRACE(event.code);
    // Requests and sounds of the case before are dropped, or they would count for this one.
    player.wire().forget();
    Audio::takePlayed();
    player.tap("btnJindouyun").tap("btnJindou1");
    // Waiting for this sub-state proves that the event really showed; the moves alone would look
    // the same for each case.
    waitForSub(player, event.passes);
    if (event.code == 6) player.wait(2.2f).screenshot("board-box");
    if (event.code == 201) player.wait(1).screenshot("board-picture").tap("paneFbEventCg");
    if (event.code == 602) player.wait(1.2f).screenshot("board-effect");
    finishTurn(player);
    EXPECT_EQ(moves(player), (Moves{"0,0", "2,0"}));
    // An event may tint the map while it shows, but the tint has to be gone by the end of the
    // turn.
    EXPECT_EQ(board(player).map().layer().color(), kWhite);
    if (!event.sound.empty()) {
      EXPECT_THAT(Audio::takePlayed(), Contains(event.sound));
    }
  }
}

TEST(Board, ATappedBagBringsItsPanelAlongAndTheOtherBagsKeepTheirPlaces) {
  auto player = onBoard({.events = {{1, 6}}});
  // Seeded after the set-up, so that random numbers drawn while entering the board do not shift
  // the result.
  GameTools::SeedRand(1);  // which throws a third bag
  player.tap("btnJindouyun").tap("btnJindou1").waitUntil([&] { return player.canTap("btnBag1"); });
  const Ui panel = player.widget("paneUiFbEventBoxOpen1");
  const Vec2 panelBefore = panel.position();
  // This one is the bag's local position, because the panel has to move by exactly that much. The
  // other bags are compared in world coordinates, since they must stay where they are on the
  // screen while the panel moves.
  const Vec2 tapped = player.widget("btnBag1").position();
  const Vec2 first = player.widget("btnBag0").worldPosition();
  std::vector<int> flying;
  for (int bag = 2; bag < 5; ++bag) {
    if (player.shown(fmt::format("btnBag{}", bag))) flying.push_back(bag);
  }
  // Without a bag in flight the loops below would check nothing and still pass.
  ASSERT_FALSE(flying.empty());

  player.tap("btnBag1");
  EXPECT_EQ(panel.position(), panelBefore + tapped);
  EXPECT_EQ(player.widget("btnBag0").worldPosition(), first);
  std::vector<Vec2> landed;
  for (const int bag : flying) {
    // The tap cuts the flight short, so a bag can be pressed at once and must not drift during the
    // wait that follows.
    EXPECT_TRUE(player.canTap(fmt::format("btnBag{}", bag))) << "landed at once: " << bag;
    landed.push_back(player.widget(fmt::format("btnBag{}", bag)).worldPosition());
  }
  player.wait(0.2f).screenshot("board-bag");
  for (int i = 0; i < std::ssize(flying); ++i) {
    EXPECT_EQ(player.widget(fmt::format("btnBag{}", flying[i])).worldPosition(), landed[i]) << flying[i];
  }
  finishTurn(player);
  EXPECT_EQ(moves(player), (Moves{"0,0", "2,0"}));
}

TEST(Board, ThingsOnTheRoadArePickedUpWhereAWalkEnds) {
  // The first walk ends on cell 1 and picks up what lies there. The second takes two steps to cell
  // 3 and so passes cell 2.
  auto player = onBoard({.stage = 303, .events = {{1, 109}, {2, 108}, {3, 61}}});
  const int coins = player.widget("labelTongqian").number();
  player.tap("btnJindouyun").tap("btnJindou1");
  finishTurn(player);
  player.wait(1);
  // The label and the user data are checked apart, as either could miss the change.
  EXPECT_EQ(player.widget("labelTongqian").number(), coins + 430);
  EXPECT_EQ(player.user().GetItemNum(ITEM_TONGQIAN), coins + 430);

  const int peaches = player.user().GetItemNum(ITEM_TAOZI);
  player.tap("btnJindouyun").tap("btnJindou2");
  finishTurn(player);
  EXPECT_EQ(player.user().GetItemNum(ITEM_TAOZI), peaches) << "walked past";
  EXPECT_EQ(player.user().roleInt("bc0"), 100);
}

TEST(Board, ADigSpotCanBeDugOnce) {
  auto player = onBoard({.cell = 1, .events = {{1, 10}}});
  player.tap("btnDig").wait(1.2f).screenshot("board-dig");
  // While the digging runs the leader is hidden and no throw is possible.
  EXPECT_FALSE(player.canTap("paneGo") || board(player).party().leader()->isVisible());
  finishTurn(player);
  EXPECT_TRUE(board(player).party().leader()->isVisible());

  // Done twice to show that the notice comes at each further try and that closing it gives the
  // board back.
  for (int again = 0; again < 2; ++again) {
    player.tap("btnDig").waitForText(player.user().text(TEXT_NOTHING_TO_DIG)).wait(0.4f).screenshot("board-notice");
    EXPECT_FALSE(player.canTap("paneGo"));
    player.tap("btnNoticeOk").waitGone("paneNotice");
  }
  EXPECT_TRUE(player.canTap("paneGo"));
  // Digging sends none of the board's move requests.
  EXPECT_EQ(moves(player), Moves{});
}

TEST(Board, AFreedCompanionIsAnnouncedAndJoinsTheParty) {
  // With two heroes the positions 0 and 1 are taken, so the freed companion appears at position 2.
  auto player =
      onBoard({.stage = 3, .cell = kLastCell - 1}, {.level = 60, .heroes = {{0, 60, 4}, {2, 60, 4}}, .progress = 3});
  player.wait(1).screenshot("board-captive");
  EXPECT_FALSE(board(player).party().GetPosHero(2));
  playTurn(player);
  EXPECT_EQ(player.widget("labelNotice").text(), player.user().text(TEXT_COMPANION_FREED));
  EXPECT_TRUE(board(player).party().GetPosHero(2));
  // Placed afresh, the leader waits on the side point as on any cell that keeps the camera.
  const CellRow& last = board(player).map().cells()[kLastCell];
  // If both points were the same, the next check could not tell them apart.
  EXPECT_NE(last.side, last.main);
  EXPECT_EQ(board(player).party().leader()->position(), last.side);
}

TEST(Board, TheIntroIsReadLineByLineBeforeThePartyAppears) {
  // No run is planted here, because the intro belongs to a dungeon entered afresh.
  auto player = Player::inHub();
  enterDungeon(player, 0);
  player.waitUntil([&] { return board(player).stat() == FBMAP_STAT_DIALOG; }).wait(0.6f);
  const auto* typewriter = board(player).child(Z_DIALOG)->child<CPrintText>(TAG_PRINT_LINE);
  const std::string first = typewriter->text();
  // Less than half of the line is out by now, so the tap below has something to complete.
  EXPECT_LT(typewriter->shown().size(), first.size() / 2);
  player.tapAt({320, 600}).screenshot("board-intro");
  EXPECT_EQ(typewriter->text(), first) << "the first tap only completes the line";
  player.tapAt({320, 600});
  EXPECT_NE(typewriter->text(), first);
  EXPECT_FALSE(board(player).party().leader());

  finishTurn(player);
  // The party has not walked yet, so there is no "0,0" in front.
  EXPECT_EQ(moves(player), Moves{"2,0"}) << "the first cell's event";
}

TEST(Board, ABossSpeaksBeforeItsFightOnADimmedBoard) {
  auto player = onBoard({.cell = kLastCell - 1});
  player.tap("paneGo").waitUntil([&] { return board(player).stat() == FBMAP_STAT_DIALOG; });
  // The tap completes the line without closing the dialog, so the board is still dimmed behind it.
  player.wait(0.6f).tapAt({320, 600}).screenshot("board-dialog");
  EXPECT_EQ(board(player).map().layer().color(), kDimmed);
  EXPECT_FALSE(player.shown("paneGo"));
}

TEST(Board, ALostFightLeavesTheDungeon) {
  // A party of a single hero is sent against the last stage so that it loses.
  auto player = onBoard({.stage = 503, .cell = kLastCell - 1}, {.heroes = {{7, 1, 0}}, .progress = 503});
  EXPECT_FALSE(playBoard(player));
  player.waitForHub();
  EXPECT_EQ(moves(player), (Moves{"0,0", "3,1", "3,0"}));
  EXPECT_EQ(player.wire().lastRequest("FbMoveSeqIndex")->getObject("Obj")->getInt("Result"), 2);
}

TEST(Board, LowHealthOnAGuardedCellOffersMore) {
  // Health of 4 does not cover the 5 for leaving the guarded cell, so the throw brings up an offer
  // instead of a walk.
  auto player = onBoard({.cell = kGuardCell}, {.ingots = 500, .health = 4});
  player.tap("paneGo").waitForText(player.user().text(TEXT_HP_LOW)).wait(0.3f).screenshot("board-low-health");

  // Refused, and the player stays all the same.
  player.wire().refuse("GetShop", 300001);
  player.tap("btnAlertOk").waitForText(player.user().text(TEXT_NEED_MORE_INGOTS)).tap("btnAlertCancel");
  player.tap("paneGo").tap("btnAlertOk").waitForText(player.user().text(TEXT_PURCHASE_DONE)).tap("btnAlertOk");
  EXPECT_GT(player.widget("labelHpNow").number(), 4);
  EXPECT_LT(player.widget("labelYuanbao").number(), 500);
  playTurn(player);
  EXPECT_GT(board(player).cell(), kGuardCell);
}

TEST(Board, DecliningHealthLeavesAndSoDoesGoingForIngots) {
  {
    auto player = onBoard({.cell = kGuardCell}, {.health = 4});
    player.tap("paneGo").tap("btnAlertCancel").waitForHub();
    // Turning the offer down gives the dungeon up, which the server hears as result 2.
    EXPECT_EQ(player.wire().lastRequest("FbMoveSeqIndex")->getObject("Obj")->getInt("Result"), 2);
  }
  // A chosen number needs a die, and with none left the button offers to buy some.
  auto player = onBoard({}, {.ingots = 100, .items = {{ITEM_SHAIZI, 0}}});
  player.wire().refuse("Chong", 600000);
  player.tap("btnJindouyun").tap("btnAlertOk").waitForText(player.user().text(TEXT_NO_INGOTS)).tap("btnAlertOk");
  // Checked ahead of the hub, so it is the board that has stored where to go next.
  EXPECT_EQ(player.user().GetAfterCmd(0), AFTER_CMD_SHOP);
  player.waitForHub();
}

TEST(Board, DiceAreBoughtAndHealthComesBackWithoutLeaving) {
  auto player = onBoard({}, {.ingots = 150, .health = 50, .items = {{ITEM_SHAIZI, 0}}});
  player.tap("btnJindouyun").wait(0.3f).screenshot("board-buy-dice").tap("btnAlertOk");
  player.waitForText(player.user().text(TEXT_PURCHASE_DONE)).tap("btnAlertOk");
  // The purchase brings 10 dice for 150 - 50 = 100 ingots.
  EXPECT_EQ(player.text("labelShaiziNum"), "10");
  EXPECT_EQ(player.text("labelYuanbao"), "50");
  EXPECT_THAT(player.hostCalls(), Contains(testing::StartsWith("UmengBuy")));

  player.waitUntil([&] { return player.text("labelHpNow") == "51"; }, 125);
  // The wait for one point of health may ask the server once, not over and over.
  EXPECT_EQ(player.wire().count("GetItems"), 1);
}

TEST(Board, ARaidLooksAtARivalOrTwoAndEndsWithItsScore) {
  auto player = Player::inHub(veteran());
  enterRaid(player);
  player.waitFor("btnFight").wait(4).screenshot("raid");
  const std::string first = player.text("labelEnemyName");
  const int health = player.widget("labelHpNow").number();
  player.tap("btnNext").wait(1).waitFor("btnFight");
  EXPECT_NE(player.text("labelEnemyName"), first);
  // Looking at another rival costs 5 health, as leaving a guarded cell does.
  EXPECT_EQ(player.widget("labelHpNow").number(), health - 5);

  playTurn(player);
  player.screenshot("raid-walk");
  EXPECT_FALSE(player.shown("btnJindouyun"));
  ASSERT_TRUE(playBoard(player));
  player.wait(2).screenshot("raid-end");
  // The whole raid goes through its own command, and the dungeon's stays unused.
  EXPECT_EQ(moves(player), Moves{});
  EXPECT_EQ(moves(player, "SzMoveSeqIndex").back(), "2,1");
  EXPECT_EQ(player.widget("labelTeamExp").number(), player.user().GetFbData()->getInt("AddPkDot"));
  EXPECT_EQ(player.text("labelZhuNum"), std::to_string(player.user().roleInt("QuJingTeamHelp")));
  leaveEndScreen(player);
}

TEST(Board, WithoutHealthThereIsNoNextRival) {
  auto player = Player::inHub({.health = 5});
  enterRaid(player);
  player.tap("btnNext").waitForText("No Hp");
  // The single request is the entry itself; the button is turned down without asking for another
  // rival.
  EXPECT_EQ(player.wire().count("playerEnterSz"), 1);
  player.tap("btnBack").waitForHub();
}

TEST(BoardFaults, AnEntryWithoutCellsReturnsToTheHubAndSurplusCellsAreLeftOut) {
  auto player = Player::inHub(veteran());
  // Without its list of cells the board cannot be built, and the player lands in the hub again.
  player.wire().editReply("playerEnterFb", [](NetObject& role) { role.getObject("FbData")->remove("es"); });
  enterDungeon(player, 0);
  player.waitForHub();

  player.wire().editReply("playerEnterFb", [](NetObject& role) {
    // Position 40 lies past the last cell even though the reply now lists more, so the party has
    // to stand on 23.
    role.put("FbPos", 40).getObject("FbData")->put("ef", 1);
    for (int i = 0; i < 30; ++i) role.getObject("FbData")->getArray("es")->add(makeObject({{"e", 108}}));
  });
  enterDungeon(player, 0);
  finishTurn(player);
  EXPECT_EQ(board(player).cell(), kLastCell);
  player.wire().forget();
  playTurn(player);
  EXPECT_EQ(moves(player), Moves{}) << "no walk from the last cell";
  EXPECT_TRUE(player.canTap("paneGo"));
}

TEST(BoardFaults, RefusalsAndOddAnswersNeverHoldTheBoard) {
  auto player = onBoard({.events = {{1, 602}}});
  // Refuses the walk itself. The party must be back on cell 0 afterwards, where the next turns
  // start.
  player.wire().refuse("FbMoveSeqIndex", 500000);
  throwDie(player);
  player.waitForText(player.user().text(TEXT_HP_LOW_NOTICE));
  finishTurn(player);
  EXPECT_EQ(board(player).cell(), 0) << "a refused walk is taken back";

  player.wire().refuse("FbMoveSeqIndex", 1);
  player.tap("btnFbQuit").wait(0.5f);
  // A refused request to quit leaves the button ready for another try.
  EXPECT_TRUE(player.canTap("btnFbQuit"));

  // The value 77 names nobody in the party, and the next step of 0 makes a throw that goes
  // nowhere. Both turns must still end on cell 1.
  player.wire().editReply("FbMoveSeqIndex", [](NetObject& role) { role.getObject("FbData")->put("ethp", 77); });
  player.wire().editReply("FbMoveSeqIndex", [](NetObject& role) { role.put("FbNextStep", 0); });
  playTurn(player);
  EXPECT_EQ(board(player).cell(), 1) << "an effect that strikes nobody";
  playTurn(player);
  EXPECT_EQ(board(player).cell(), 1) << "a throw of no steps";
  EXPECT_TRUE(player.canTap("paneGo"));
}

TEST(BoardFaults, ADieLetGoWhileAnAnswerIsAwaitedLandsWhenItComes) {
  auto player = onBoard({}, {.ingots = 100, .items = {{ITEM_SHAIZI, 0}}});
  // The delay of 3 outlasts the wait of 1 below, so the die is let go while the purchase is still
  // open.
  player.wire().delayReply("Chong", 3);
  player.tap("btnJindouyun").tap("btnAlertOk").tap("paneGo").wait(1);
  EXPECT_EQ(board(player).subStat(), FBMAP_SUB_WAIT_SERVER);
  // Nothing is tapped again: the walk has to start by itself once the answer is there.
  waitForSub(player, FBMAP_SUB_WALK).wait(0.6f);
  EXPECT_EQ(player.widget("imgGoShaizi").position(), kDieLanding);
}

TEST(BoardFaults, ARefusedReportOfADefeatStillLinksToTheHub) {
  auto player = onBoard({.stage = 503, .cell = kLastCell - 1}, {.heroes = {{7, 1, 0}}, .progress = 503});
  // The refusal is set up only when the boss speaks. Any sooner it would meet the walk's request
  // instead of the report of the fight.
  player.tap("paneGo").waitUntil([&] { return board(player).stat() == FBMAP_STAT_DIALOG; });
  player.wire().refuse("FbMoveSeqIndex", 1);
  // Taps at each check, since the dialog has several taps to take before the fight is on the
  // screen.
  player.waitUntil([&] { return player.tapAt({320, 600}), bool(fightOnScreen()); }, 20);
  EXPECT_EQ(playFight(player), FIGHT_RESULT_LOSE);
  player.waitUntil([&] { return player.canTap("btnFightEndOk"); }).wait(1).screenshot("board-refused-defeat");
  // No score is coming, so nothing says that one is awaited.
  const Ui spinner = player.widget("imgLoading");
  EXPECT_EQ(spinner.opacity(), 0);
  EXPECT_EQ(spinner.node()->actionCount(), 0);
  for (const char* link : {"btnUpgrade", "btnSkill", "btnDot", "btnQing"}) EXPECT_TRUE(player.canTap(link)) << link;
  EXPECT_EQ(player.tap("btnDot").user().GetAfterCmd(0), AFTER_CMD_XIUXIAN_DOT);
  player.waitForHub();
}

TEST(BoardFaults, ARefusedReportLetsTheFightBeClosedAndALostConnectionTakesItAway) {
  auto player = onBoard({.cell = kGuardCell - 1});
  // Looks in the game layer, so it also works while there is no board to ask.
  const auto fighting = [&] { return player.user().mGameLayer->child(TAG_FIGHT) != nullptr; };
  player.tap("paneGo");
  // The walk's request has been answered by now, so the refusal hits the "2,1" that reports the
  // fight.
  waitForSub(player, FBMAP_SUB_WALK).wire().refuse("FbMoveSeqIndex", 1);
  finishTurn(player);
  EXPECT_EQ(moves(player), (Moves{"0,0", "2,1"}));
  EXPECT_TRUE(player.canTap("btnFbQuit"));

  player.restart().waitForHub();
  enterDungeon(player, 0);
  // The connection is cut in the middle of the fight, and closing the alert must take the fight
  // off the screen with it.
  player.waitUntil([&] { return player.tapAt({320, 600}), fighting(); }, 20).wire().cut();
  player.tap("btnDisconnectOk").step(3);
  EXPECT_FALSE(fighting());
}

}  // namespace
}  // namespace velk
