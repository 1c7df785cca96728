// The expedition, missions, defence log, rankings, notice and mail, as a player uses them.
#include <gtest/gtest.h>

#include "core/model/TextLayout.h"
#include "localserver/model/Account.h"
#include "platform/engine/audio/Audio.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

using server::Account;
using server::Deed;

void doDeed(Player& player, Deed deed, int times) {
  player.server().edit(Player::kLogin, [=](Account& account) { account.note(deed, times); });
}

// Each call lines up one more answer, used up by one QuJing request in the order of the calls.
// Code 0 and p 1 dress the entries as a regular event.
void scriptEvent(Player& player, NetEntries data) {
  player.wire().answerWith("QuJing", makeObject({{"code", 0}, {"p", 1}, {"Data", makeObject(data)}}));
}

TEST(Expedition, KeepsItsTimetableAndStopsWhenClosed) {
  auto player = Player::inHub(traveller());
  player.tap("btnQuJing").waitUntil([&] { return player.wire().count("QuJing") == 1; });
  // Result 0 is a victory, and Reward is a list of id and count in turn: 50 of item 10000 and 2 of
  // item 21000, which the two labels show below.
  player.wire().editReply(
      "QuJing", [](NetObject& reply) { reply.findObject("Data")->put("Result", 0).put("Reward", "10000,50,21000,2"); });
  player.waitUntil([&] { return player.wire().count("QuJing") == 2; }, 2.1f);
  EXPECT_EQ(player.text("labelQuJingTeam"), "4");

  // The clock starts with the second request. Each text must be absent 0.1 s before it is due and
  // present 0.8 s after: the one due at 3 is looked for at 2.9 and at 3.8. Entries must rise by at
  // least 0.9 s, or the wait between them would turn negative.
  const std::pair<float, const char*> timetable[] = {
      {1, "Tiger Chief"}, {3, "(Novice, Lv 1)"}, {5, "Chance"}, {7, "Victory"}, {9, "Gained Coins"}};
  float now = 0;
  for (const auto& [due, words] : timetable) {
    EXPECT_FALSE(player.wait(due - 0.1f - now).sees(words)) << words;
    EXPECT_TRUE(player.wait(0.9f).sees(words)) << words;
    now = due + 0.8f;
  }
  EXPECT_EQ(player.text("labelQuJingTongqian"), "50");
  EXPECT_EQ(player.text("labelQuJingTaozi"), "2");
  // The last turn leaves now at 9.8, so this waits 5 s more. At 14.8 s there are still two
  // requests and at 15.2 s there are three, which pins the pace to about 15 s.
  player.wait(14.8f - now).screenshot("expedition");
  EXPECT_EQ(player.wire().count("QuJing"), 2);
  EXPECT_EQ(player.wait(0.4f).wire().count("QuJing"), 3);
  EXPECT_EQ(player.wire().lastReply("QuJing")->getInt("code"), 0);

  closeIntoHub(player, "btnQuJingClose");
  EXPECT_EQ(Audio::music(), "sound/home.mp3");
  // Twenty seconds are longer than one round of 15, so a timer left running would have sent a
  // fourth request.
  EXPECT_EQ(player.wait(20).wire().count("QuJing"), 3);
}

TEST(Expedition, CountsLossesAndMedicineAndEndsWhenTold) {
  auto player = Player::inHub(traveller());
  player.server().edit(Player::kLogin, [](Account& account) { account.allies = 3; });
  player.tap("btnQuJing").waitForText("travels west");
  scriptEvent(player, {{"Event", 1}, {"Result", 1}, {"Help", 0}, {"HeroId", 1}});
  scriptEvent(player, {{"Event", 1}, {"Result", 1}, {"Help", -1}, {"HeroId", 1}, {"NpcId", 2}});
  player.wire().refuse("QuJing", kRefused);
  scriptEvent(player, {{"Event", 4}, {"UseMed", 1}});
  scriptEvent(player, {{"Event", 3}});

  player.waitForText("saves Pigsy", 30).wait(1).screenshot("expedition-loss");
  EXPECT_EQ(player.text("labelQuJingTeam"), "3");
  EXPECT_EQ(player.text("labelQuJingZhu"), "2");
  player.waitForText("journey is over", 60).wait(20);
  EXPECT_EQ(player.text("labelQuJingTeam"), "4");
  EXPECT_EQ(player.text("labelQuJingMed"), "1");
  // One request from the opening and one for each of the five lined-up answers, the refusal
  // included, make six. The 20 s waited above would have let a seventh through.
  EXPECT_EQ(player.wire().count("QuJing"), 6);
}

// A second player talks to the server directly, without the panel that keeps the pace. Each turn
// fetches an event with p 1, adds its coins to a running total, then sends p 0 and finds p 1
// refused until 15 s have been skipped.
TEST(Expedition, PaysWhatItTellsAndNoFasterThanItsPace) {
  auto player = Player::inHub();
  const auto client = player.another("hasty", traveller());
  int coins = client->count(ITEM_TONGQIAN);
  client->ask("QuJing", {{"p", 0}});
  for (int events = 0;; ++events) {
    ASSERT_LT(events, 30);
    const NetObjectPtr event = client->ask("QuJing", {{"p", 1}})->findObject("Data");
    ASSERT_TRUE(event);
    if (event->getInt("Event") == 3) break;
    // An event without a Result counts as unpaid through the default of 1. The first pair of
    // Reward is taken for the coins.
    if (event->intOr("Result", 1) == 0) coins += GameTools::StrToIdCounts(event->getString("Reward"))[0].count;
    client->ask("QuJing", {{"p", 0}});
    EXPECT_NE(client->codeOf("QuJing", {{"p", 1}}), 0);
    player.skip(15);
  }
  EXPECT_GT(coins, 5000);
  EXPECT_EQ(client->count(ITEM_TONGQIAN), coins);
}

TEST(Missions, AdvanceWithDeedsPayOnceAndStartAfreshEachDay) {
  auto player = Player::inHub(traveller());
  EXPECT_FALSE(player.shown("imgMissionDot"));
  player.tap("btnMission").tap("btnMissionGo4").tap("btnXianTongqian").tap("btnXianTongqian");
  closeIntoHub(player, "btnJitaiClose");
  EXPECT_TRUE(player.shown("imgMissionDot"));

  player.tap("btnMission").wait(1).screenshot("missions-daily");
  // Only the first claim is refused. The second tap shows that the refusal left the button in
  // place and that the reward then goes through.
  player.wire().refuse("Mission", kRefused);
  player.tap("btnMissionReward4").tap("btnMissionReward4").waitGone("btnMissionReward4");
  EXPECT_EQ(player.user().GetItemNum(ITEM_TAOZI), 15);
  // Changing the tab sends a Mission request, which is turned here into another claim for mission
  // 4. The client no longer has a button for that, so this reaches the server's own check that a
  // reward is paid once.
  player.wire().editRequest("Mission", [](NetObject& request) { request.put("p", 1).put("p1", 4); });
  player.tap("cbMission1").step(2);
  EXPECT_EQ(player.wire().lastReply("Mission")->getInt("code"), kRefused);
  closeIntoHub(player, "btnMissionClose");
  EXPECT_FALSE(player.shown("imgMissionDot"));

  // The deeds are noted before the day changes: the daily mission 4 starts over and shows its go
  // button again, while the twelve fights still count for mission 101 on the lifetime tab.
  doDeed(player, Deed::FightWon, 12);
  player.skip(kDay)
      .tap("btnMission")
      .waitFor("btnMissionGo4")
      .tap("cbMission1")
      .wait(4)
      .screenshot("missions-lifetime");
  const int ingots = player.user().GetItemNum(ITEM_YUANBAO);
  player.tap("btnMissionReward101").waitForText("Seasoned Fighter");
  EXPECT_EQ(player.user().GetItemNum(ITEM_YUANBAO), ingots + 30);
  player.skip(kDay).tap("cbMission0").tap("cbMission1").wait(1);
  EXPECT_FALSE(player.shown("btnMissionReward101"));
}

TEST(Missions, GoLeadsToEachErrandAndBackIntoTheHub) {
  auto player = Player::inHub(traveller());
  const std::pair<const char*, const char*> errands[] = {{"btnMissionGo1", "btnWorldFbClose"},
                                                         {"btnMissionGo3", "btnWddQuit"},
                                                         {"btnMissionGo4", "btnJitaiClose"},
                                                         {"btnMissionGo5", "btnQingshenClose"}};
  for (const auto& [button, wayOut] : errands) {
    player.tap("btnMission").tap(button).waitGone("svMissions").wait(1);
    closeIntoHub(player, wayOut);
  }
  player.tap("btnMission").tap("btnMissionGo2").waitForState(GAME_STAT_FB);
}

TEST(Missions, ARaidNeedsHealthAndAnErrandWithoutAPlaceLeadsIntoTheHub) {
  auto weary = traveller();
  // Health 4 is too little for the raid of mission 2, so an alert comes up instead of it. The go
  // button of mission 6 then serves as the way out, because it opens no page.
  weary.health = 4;
  auto player = Player::inHub(weary);
  player.tap("btnMission").tap("btnMissionGo2").tap("btnAlertCancel");
  closeIntoHub(player, "btnMissionGo6");
}

TEST(DefenseLog, TellsOfRivalsRaidsAndLeadsToRevenge) {
  auto player = Player::inHub(traveller());
  player.tap("btnDefense").waitForText(player.user().text(TEXT_EMPTY_LIST)).wait(0.5f).screenshot("defense-empty");
  player.server().edit(Player::kLogin, [](Account& account) { account.stronghold.altarCoins = 900; });
  for (int day = 0; day < 5; ++day) player.skip(kDay + 60).restart().waitForHub();
  EXPECT_EQ(player.user().GetDefenseAlert(), 5);
  EXPECT_TRUE(player.shown("imgDefenseDot"));

  player.tap("btnDefense").wait(8).screenshot("defense");
  // Card 2 is the middle one of five, two turns of the loop back. Each turn skips a day and 60 s,
  // so its raid is a little over two days old and reads 2 d.
  EXPECT_EQ(player.text("paneNpcListOne2/labelRaidTime"), "2 d ago");
  const std::string enemy = player.text("paneNpcListOne4/labelCardName");
  // The request goes out with 9999 in place of the card's own number. The panel must stay open and
  // closable after it.
  player.wire().editRequest("Defense", [](NetObject& request) { request.put("p1", 9999); });
  player.tap("btnFuchou").wait(3);
  closeIntoHub(player, "btnDefenseClose");
  EXPECT_FALSE(player.shown("imgDefenseDot"));

  player.tap("btnDefense").tap("paneNpcListOne4/btnFuchou").waitGone("svDefense");
  EXPECT_TRUE(player.user().roleBool("Sz"));
  EXPECT_EQ(player.user().roleString("EnemyName"), enemy);
}

// The foot of a card: "Lost:", then each item with its count, none over the next and all on the card.
TEST(DefenseLog, LargeLossesKeepApartOnTheirCards) {
  // From seven digits up to both ends of int. The lowest int is written as a difference because
  // 2'147'483'648 does not fit an int literal, and its minus would be applied only afterwards.
  const std::pair<int, int> losses[] = {{1'234'567, 7},
                                        {12'345'678, 12'345'678},
                                        {123'456'789, 123'456'789},
                                        {2'147'483'647, 2'147'483'647},
                                        {-2'147'483'647 - 1, -2'147'483'647 - 1}};
  const NetArrayPtr raids = makeArray(losses, [](const std::pair<int, int>& loss) {
    return makeObject({{"Result", 1},
                       {"EnemyName", "Bull Demon"},
                       {"EnemyLv", 30},
                       {"EnemyId", 2},
                       {"Year", 0},
                       {"Month", 0},
                       {"Day", 0},
                       {"Hour", 3},
                       {"Item0Id", 10000},
                       {"Item0Num", loss.first},
                       {"Item1Id", 10001},
                       {"Item1Num", loss.second}});
  });
  auto player = Player::inHub(traveller());
  player.wire().answerWith("Defense", makeObject({{"code", 0}, {"p", 0}, {"List", raids}}));
  player.tap("btnDefense").waitFor("paneNpcListOne4").wait(1).screenshot("defense-large-losses");
  for (int i = 0; i < std::ssize(losses); ++i) {
    const Ui card = player.widget(fmt::format("paneNpcListOne{}", i));
    const Rect room = card.worldBounds();
    std::vector<Rect> line;
    for (const Ui& part : card.children()) {
      // A part belongs to the foot when its centre lies in the lowest three tenths of the card; y
      // grows upwards.
      if (part.worldBounds().center().y < room.y + 0.3f * room.height) line.push_back(part.worldBounds());
    }
    // Caption, image, count, image, count: the checks below index these five from left to right,
    // so another number has to end the test here.
    ASSERT_EQ(line.size(), 5u) << i;
    // The caption ends in spaces for the first image to stand in.
    std::ranges::sort(line, {}, &Rect::x);
    // The space between a part and its left neighbour, negative where they overlap. Index 1 is
    // left out, as the first image is meant to stand on the caption.
    const auto gap = [&](std::size_t k) { return line[k].x - line[k - 1].right(); };
    EXPECT_GE(gap(2), 0) << "first count " << i;
    EXPECT_GE(gap(3), 10) << "second item " << i;
    EXPECT_GE(gap(4), 0) << "second count " << i;
    EXPECT_LE(line.back().right(), room.right() - 12) << i;
  }
}

TEST(Rankings, ShowThePlayersOwnPlace) {
  auto player = Player::inHub(traveller());
  player.server().edit(Player::kLogin, [](Account& account) { account.raidScore = 600; });
  player.tap("btnScore").wait(1).screenshot("rankings");
  // Places are shown from 1 while rows are named from 0, so place 4 is paneRank3. Its name is
  // coloured unlike that of the row before it.
  EXPECT_EQ(player.text("labelHeroTopPos"), "4");
  EXPECT_EQ(player.text("paneRank3/labelRankName"), "Wukong");
  EXPECT_NE(player.widget("paneRank3/labelRankName").color(), player.widget("paneRank2/labelRankName").color());
  closeIntoHub(player, "btnScoreClose");

  player.wire().answerWith("Score", makeObject({{"code", 0}, {"List", makeArray()}}));
  player.tap("btnScore").waitForText(player.user().text(TEXT_EMPTY_LIST)).wait(0.5f).screenshot("rankings-empty");
  closeIntoHub(player, "btnScoreClose");

  const NetArrayPtr crowd = makeArray();
  // A thousand rivals come in, but the panel builds only 100 rows. The player's own place is taken
  // from HeroPos, also counted from 0, so 500 reads 501 although that row is not shown.
  for (int place = 0; place < 1000; ++place) {
    crowd->add(makeObject({{"Name", fmt::format("Rival {}", place)}, {"Lv", 9}, {"MaxPkDot", std::int64_t{place}}}));
  }
  player.wire().answerWith("Score", makeObject({{"code", 0}, {"HeroPos", 500}, {"List", crowd}}));
  player.tap("btnScore").waitForText("Rival 0");
  EXPECT_EQ(player.widget("svScore").children().size(), 100u);
  EXPECT_EQ(player.text("labelHeroTopPos"), "501");
}

// No line is so long that the client breaks it.
void expectFits(const std::string& text, float width) {
  // Counts the lines once in the real width and once in a room of 9999, where the breaks in the
  // text itself are what counts. Equal numbers mean that the width forced no further break; 4
  // against 3 would mean that one line is too long.
  const auto linesIn = [&](int room) { return GameTools::CountLines(text, GameTools::kAllChars, 24, room, 1, 0, 0); };
  EXPECT_EQ(linesIn(static_cast<int>(width)), linesIn(9999)) << text;
}

TEST(Notice, SaysThatNoMoneyMoves) {
  auto player = Player::inHub(traveller());
  player.tap("btnGongGao").waitForText("no money").wait(0.5f).screenshot("notice");
  expectFits(player.wire().lastReply("GongGao")->getString("GongGao"), player.widget("svGongGao").width() - 15);
  closeIntoHub(player, "btnGongGaoClose");
}

TEST(Notice, ALongOneCanBeScrolledToItsLastLine) {
  auto player = Player::inHub(traveller());
  std::string notice;
  for (int line = 1; line <= 60; ++line) notice += fmt::format("Line {}\n", line);
  player.wire().answerWith("GongGao", makeObject({{"code", 0}, {"GongGao", notice}}));
  const Ui view = player.tap("btnGongGao").waitForText("Line 60").wait(1).widget("svGongGao");

  // The printed text sits under the node with TAG_PRINT_LINE, and the inner container is what
  // scrolls. Text taller than the view with both its ends on the container's ends, within 1, can
  // be scrolled from the first line to the last.
  const Rect text = view.child(TAG_PRINT_LINE).child(0).worldBounds();
  const Rect room = view.inner().worldBounds();
  EXPECT_GT(text.height, view.height());
  EXPECT_NEAR(text.top(), room.top(), 1);
  EXPECT_NEAR(text.y, room.y, 1);
}

TEST(Mail, EachLetterIsReadAndPaysOnce) {
  auto preset = traveller();
  // At level 30 six letters are waiting. The first is opened and closed without taking its reward,
  // so five remain unread.
  preset.level = 30;
  auto player = Player::inHub(preset);
  EXPECT_TRUE(player.shown("imgMailDot"));
  player.tap("btnMail").tap("layoutBgOne0").wait(5).screenshot("mail-letter");
  player.tap("btnMailDetailClose").wait(0.3f).screenshot("mail");
  closeIntoHub(player, "btnMailClose");
  EXPECT_TRUE(player.shown("imgMailDot")) << "five letters are still unread";
  player.tap("btnMail").waitFor("layoutBgOne0");

  for (int letter = 0; letter < 6; ++letter) {
    // Taking the reward removes the letter and the next one moves up, so the top row is tapped
    // each time.
    player.tap("layoutBgOne0").waitFor("btnMailDetailGet").step(2);
    expectFits(player.wire().lastReply("Mail")->getString("Des"), player.widget("Panel_14").width() - 80);
    EXPECT_EQ(player.widget("paneMailDetailReward").children().size(), 3u);
    EXPECT_EQ(player.sees("- Guanyin"), letter == 0);
    player.tap("btnMailDetailGet");
  }
  player.wait(5).screenshot("mail-empty");
  EXPECT_FALSE(player.shown("layoutBgOne0"));
  EXPECT_EQ(player.user().GetItemNum(ITEM_TONGQIAN), 45'500);
  EXPECT_FALSE(player.restart().waitForHub().shown("imgMailDot"));

  const auto client = player.another("greedy", {});
  // A fresh account can take letter 1 once. The same again, letter 6 and the number -1 are all
  // refused by the server itself.
  EXPECT_EQ(client->codeOf("Mail", {{"p", 2}, {"p1", 1}}), 0);
  for (int id : {1, 6, -1}) EXPECT_EQ(client->codeOf("Mail", {{"p", 2}, {"p1", id}}), kRefused) << id;
}

// The server takes names of 18 characters, and its numbers may be as long as they like.
TEST(Records, LongNamesAndLargeNumbersKeepToTheirRows) {
  const std::string name = "WWWWWWWWWWWWWWWWWW";
  const std::int64_t large = 1'234'567'890;
  const struct {
    std::string button, command, row, close;
    NetObjectPtr reply;
  } panels[] = {
      {"btnScore", "Score", "paneRank0", "btnScoreClose",
       makeObject({{"code", 0},
                   {"p", 0},
                   {"List", makeArray({makeObject({{"Name", name}, {"Lv", 123'456}, {"MaxPkDot", large}})})}})},
      {"btnDefense", "Defense", "paneNpcListOne0", "btnDefenseClose",
       makeObject({{"code", 0},
                   {"p", 0},
                   {"List", makeArray({makeObject({{"Result", 1},
                                                   {"EnemyName", name},
                                                   {"EnemyLv", 123'456'789},
                                                   {"EnemyId", 2},
                                                   {"Year", 0},
                                                   {"Month", 0},
                                                   {"Day", 123'456'789},
                                                   {"Item0Id", 10000},
                                                   {"Item0Num", 123'456'789},
                                                   {"Item1Id", 10001},
                                                   {"Item1Num", 123'456'789}})})}})},
      {"btnMail", "Mail", "layoutBgOne0", "btnMailClose",
       makeObject({{"code", 0},
                   {"p", 0},
                   {"MailList", makeArray({makeObject({{"Stat", 0},
                                                       {"Title", "From " + name},
                                                       {"Time", "Monday, 2 March 2026, 12:00:00"},
                                                       {"Reward", "10000,123456789,10001,123456789"},
                                                       {"Id", 1}})})}})},
  };
  auto player = Player::inHub(traveller());
  for (const auto& panel : panels) {
    player.wire().answerWith(panel.command, panel.reply);
    player.tap(panel.button).waitFor(panel.row).wait(1).screenshot("long-" + panel.command);
    const Ui row = player.widget(panel.row);
    for (const Ui& part : row.children()) expectInside(part, row);
    closeIntoHub(player, panel.close);
  }
}

TEST(Records, ARefusalLeavesEveryPanelClosable) {
  auto player = Player::inHub(traveller());
  // Each name is both the command and the stem of the buttons: Mail gives btnMail and
  // btnMailClose.
  for (const std::string name : {"QuJing", "Mission", "Defense", "Score", "GongGao", "Mail"}) {
    player.wire().refuse(name, kRefused);
    player.tap("btn" + name);
    closeIntoHub(player, "btn" + name + "Close");
  }
}

}  // namespace
}  // namespace velk
