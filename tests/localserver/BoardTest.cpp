/*
 * Plays a test server the way the board screen does, from the tutorial and the naming through the
 * campaign to raids. Walker sends the moves and keeps the last accepted reply in record, from
 * which its getters read the cell, event and fight, so goToNextFight and winToTheEnd steer by what
 * the server last told. A stage or raid has to be entered before a move. Presets and edits of the
 * account on the server set up states without playing up to them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "core/model/Codes.h"
#include "localserver/features/board/Board.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

// Sends what the board screen sends, and keeps the last role record as it does.
struct Walker : TestClient {
  using TestClient::TestClient;

  int send(const std::string& command, NetEntries params) {
    const NetObjectPtr reply = ask(command, params);
    // A refusal leaves the record as it was, so a test can provoke one and play on from the same
    // state.
    if (reply->getInt("code") == RET_OK) record = reply;
    return reply->getInt("code");
  }

  // The kind is 0 to walk, 2 to finish or win and 3 to leave or lose. Type 1 marks the report of a
  // fight, so a defeat and a departure, both kind 3, stay apart.
  int move(int kind, int type, const NetObjectPtr& object = nullptr) {
    return send(isRaid() ? "SzMoveSeqIndex" : "FbMoveSeqIndex", {{"EnterFb", kind}, {"Type", type}, {"Obj", object}});
  }

  int enterStage(int index) { return send("playerEnterFb", {{"FbIndex", index}}); }
  int walk() { return move(0, 0); }
  // Choosing the number of steps uses up a cloud die, unlike the plain walk, whose length the
  // record already announces.
  int walk(int steps) { return move(0, 0, makeObject({{"Step", steps}})); }
  int finishEvent() { return move(2, 0); }
  int leave() { return move(3, 0, makeObject({{"Result", 1}})); }
  int report(bool won, const NetArrayPtr& used = makeArray()) {
    return move(won ? 2 : 3, 1,
                makeObject({{"Result", won ? 1 : 2}, {"HeroData", makeObject()}, {"FightUseItem", used}}));
  }

  bool isRaid() const { return record->getBool("Sz"); }
  NetObjectPtr board() const { return record->getObject("FbData"); }
  int cell() const { return record->getInt(isRaid() ? "SzPos" : "FbPos"); }
  int event() const { return board()->getArray("es")->at(cell())->getInt("e"); }
  int leadAttribute(NpcAtt att) const {
    return record->getArray("TeamArr")->at(0)->getObject("Hero")->getIntArray("Att")[att];
  }

  void goToNextFight() {
    // ef is 1 once the event of the cell is done. A fight that is still open ends the loop, even
    // before a first step; any other open event is finished first, because the server refuses to
    // walk past it.
    while (board()->getInt("ef") == 1 || !isFight(event())) {
      if (board()->getInt("ef") == 0) {
        ASSERT_EQ(finishEvent(), RET_OK);
      }
      // Read before the walk, whose reply replaces the record: from cell 4 with a next step of 3,
      // the walk must end on 7.
      const int face = record->getInt("ShaiNextStep");
      const int target = cell() + record->getInt(isRaid() ? "SzNextStep" : "FbNextStep");
      ASSERT_EQ(walk(), RET_OK);
      ASSERT_EQ(cell(), target);
      ASSERT_EQ(record->getInt("ShaiNextStep"), face) << "the die is still showing";
    }
  }

  void winToTheEnd() {
    while (board()->getInt("fbend") == 0) {
      // An ASSERT only leaves the function it stands in, so a failure in the helper has to be
      // passed on here, or the loop would carry on from a half-made walk.
      ASSERT_NO_FATAL_FAILURE(goToNextFight());
      const NetObjectPtr fight = board()->getObject("DATA_FIGHT");
      // Waves count from 0, so with an ETMax of 3 the last is TeamB2.
      const std::string lastWave = fmt::format("TeamB{}", fight->getInt("ETMax") - 1);
      ASSERT_FALSE(fight->getObject(lastWave)->getArray("NpcList")->empty());
      ASSERT_EQ(report(true), RET_OK);
    }
  }

  // Null until a request made through send is accepted; replies to ask do not get here.
  NetObjectPtr record;
};

struct BoardTest : testing::Test {
  // Replaces the board that the player is on.
  void layOut(const IntArray& cells) {
    // Needs a run in progress. The walker's record still shows the old board until its next
    // accepted request.
    server.edit(kTestLogin, [&](Account& account) { account.state<velk::server::Run>().cells = cells; });
  }

  TestServer server;
};

TEST_F(BoardTest, ANewPlayerIsLedFromTheTutorialFightToTheHub) {
  const TestClient other(server, {.name = "Taken"}, "other");
  Walker player(server);
  const NetObjectPtr role = player.ask("GetTeach", {{"p", 0}})->getObject("role");
  EXPECT_EQ(role->getObject("DATA_FIGHT")->getInt("ETMax"), 3);
  EXPECT_EQ(role->getArray("TeamArr")->size(), 1);
  EXPECT_EQ(player.enterStage(0), RET_BAD_REQUEST);
  EXPECT_EQ(player.ask("GetTeach", {{"p", 20}})->getObject("role")->getInt("TeachCount"), 20);
  EXPECT_GE(player.ask("RandName", {{"p", 0}})->getInt("Name"), 1);

  // One player tries these in order, so the refusals come before the accepted name, and the last
  // fails because he already has one. The seven characters of the accepted name take 21 bytes,
  // more than the 19 letters refused above: length is not counted in bytes.
  const std::pair<std::string, int> names[] = {
      {"  ", 100004},  {std::string(19, 'a'), 100005}, {"Taken", 100006},
      {"a#b", 100007}, {"齐天大圣孙悟空", RET_OK},     {"Again", RET_BAD_REQUEST}};
  for (const auto& [name, code] : names)
    EXPECT_EQ(player.codeOf("ConName", {{"Name", name}}), code) << testing::PrintToString(name);

  ASSERT_EQ(player.enterStage(0), RET_OK);
  player.goToNextFight();
  EXPECT_EQ(player.record->getInt("TeachCount"), 21);
  player.report(true);
  EXPECT_EQ(player.record->getInt("TeachCount"), 22);
  EXPECT_GT(player.record->getInt("Lv"), player.record->getInt("OldLv")) << "the levelling lesson needs room";
  // LoginCount rises on leaving the stage, not on winning the fight.
  EXPECT_EQ(player.record->getInt("LoginCount"), 0);
  player.leave();
  EXPECT_EQ(player.record->getInt("LoginCount"), 1);
}

// Other players see a name in their lists and in the chat: it may not hide characters, turn the text around, show
// nothing, hold what ends a name in the chat or pass for another player's name. Blanks at its ends are dropped. "Cloud
// Sage" is a computer player's, "Renée" has its accent in one piece.
TEST_F(BoardTest, ANameIsRefusedWhenItIsNotWhatItShowsOrLooksLikeATakenOne) {
  const TestClient renee(server, {.name = "Ren\u00e9e"}, "renee");
  const struct {
    std::string name;
    int code;
    std::optional<std::string> stored;  // none: as typed
  } names[] = {
      {"Wu\xffkong", 100007},              // no UTF-8 at all
      {"Wu\xc1\xabkong", 100007},          // a "k" in two bytes
      {"Wu\xed\xa0\x80kong", 100007},      // a surrogate
      {"Wukong\xf4\x90\x80\x80", 100007},  // past U+10FFFF
      {"Wukong\xe6\x82", 100007},          // cut short
      {"Wu\x7fkong", 100007},
      {"Wu\u0085kong", 100007},
      {"\u200b", 100007},
      {"Sun \u202egnokuW", 100007},
      {"Wu\ue000kong", 100007},  // private use
      {"Wu\u2028kong", 100007},
      {"Cloud Sage", 100006},
      {"Cloud Sage\u200b", 100007},
      {"Cloud\u00adSage", 100007},
      {"Tang\U000e0001", 100007},
      {"\u3000\u3000", 100004},
      {"\u00a0", 100004},
      {"\u3164\uffa0", 100004},
      {"\u2800\u2800", 100004},  // the braille blank
      {"\u200d\u200c", 100007},  // allowed, but they show nothing
      // The separator of the chat, and its look-alikes.
      {"Cloud Sage: hi", 100007},
      {"Cloud Sage\uff1ahi", 100007},
      {"Cloud Sage\u2236 hi", 100007},
      {"Sun\ua789Wukong", 100007},
      // Look-alikes of a taken name.
      {"Cloud\u00a0Sage", 100006},
      {"Cloud  Sage", 100006},
      {"Cloud\u3000Sage", 100006},
      {"Cloud \u00a0 Sage", 100006},
      {"Cloud\u2800Sage\u2800", 100006},
      {"Cloud Sage\u3000", 100006},
      {"Cloud Sage\u00a0", 100006},
      {"Cloud Sage\u3164", 100006},
      {"Cloud Sage\u3164\u3164", 100006},
      {"Cloud Sage\u115f", 100006},
      {"Cloud\u3164Sage", 100006},  // the Hangul fillers draw as blanks
      {"Cloud\u115fSage", 100006},
      {"Cloud\u1160Sage", 100006},
      {"Cloud\uffa0Sage", 100006},
      {"Cloud Sage\ufe0f", 100006},
      {"Clo\ufe0fud Sage", 100006},
      {"Cloud Sage\U000e0000", 100007},        // no character yet, which is refused before the look counts
      {"\u3000Cloud Sage\U000e0000", 100007},  // the same
      {"\u3000Cloud Sage", 100006},
      {"\u0421loud Sage", 100006},  // a Cyrillic "С"
      {"CIoud Sage", 100006},
      {"\u0421Ioud Sage", 100006},
      {"Ｃｌｏｕｄ Ｓａｇｅ", 100006},
      {"Ｃｌｏｕｄ　Ｓａｇｅ", 100006},
      {"Ｃｌｏｕｄ Ｓａｇｅ\u115f", 100006},
      {"CIoud\u00a0Sage\u3000", 100006},
      {"\u3000\u0421loud  Sage\u3164", 100006},
      {"Rene\u0301e", 100006},  // "Renée" with a combining accent
      // Joined and tagged emoji, and a Persian word with a non-joiner.
      {"\U0001f468\u200d\U0001f469\u200d\U0001f467", RET_OK},
      {"\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466", RET_OK},
      {"\U0001f469\u200d\U0001f4bb Coder", RET_OK},
      {"\U0001f9d1\U0001f3fd\u200d\U0001f692", RET_OK},
      {"\U0001f3f4\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f", RET_OK},
      {"\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645", RET_OK},
      {"Zoë", RET_OK},
      {"孙悟空", RET_OK},
      {"🐒 Monkey", RET_OK},
      {"❤\ufe0f Sandy", RET_OK},
      // Stored without the blanks at its ends.
      {"\u3000Tang Monk\u3164", RET_OK, "Tang Monk"},
      {"\u2800\u00a0White Dragon\u2003 ", RET_OK, "White Dragon"},
  };
  for (int i = 0; const auto& [name, code, stored] : names) {
    // A player can be named only once, so each name is tried by a new one. Accepted names stay
    // taken for those that follow, as the server is the same.
    TestClient player(server, fmt::format("player{}", i++));
    player.ask("GetTeach", {{"p", 20}});
    EXPECT_EQ(player.codeOf("ConName", {{"Name", name}}), code) << testing::PrintToString(name);
    if (code == RET_OK) {
      EXPECT_EQ(player.role()->getString("Name"), stored.value_or(name));
    }
  }
}

TEST_F(BoardTest, TheCampaignCanBeWalkedOnceThroughWithoutWaitingForHealth) {
  Walker player(server, Preset{});
  std::set<int> events;
  for (int chapter = 0; chapter < 6; ++chapter) {
    for (int index = 100 * chapter; index < 100 * chapter + 4; ++index) {
      SCOPED_TRACE(index);
      // Asked before this stage is won, so the next one must still be closed. After the fourth
      // stage of a chapter the index, 4 for instance, is one that the loop never enters.
      EXPECT_EQ(player.enterStage(index + 1), RET_BAD_REQUEST);
      ASSERT_EQ(player.enterStage(index), RET_OK);
      // Stage 203, for example, expects level 5 * 2 + 3 = 13, reached by playing each earlier
      // stage once.
      EXPECT_GE(player.record->getInt("Lv"), 5 * chapter + index % 100) << "the recommended level";
      ASSERT_EQ(player.board()->getArray("es")->size(), 24);
      for (const NetObjectPtr& cell : *player.board()->getArray("es")) events.insert(cell->getInt("e"));
      ASSERT_NO_FATAL_FAILURE(player.winToTheEnd());
      EXPECT_EQ(player.board()->getInt("ComStar"), 3);
      player.leave();
    }
  }
  // These events must all turn up somewhere in the campaign; others may as well.
  EXPECT_THAT(events, testing::IsSupersetOf(
                          {1, 6, 10, 14, 15, 30, 40, 50, 60, 80, 100, 108, 109, 110, 200, 202, 300, 400, 601, 200001}));
  server.edit(kTestLogin, [](Account& account) {
    EXPECT_TRUE(account.owns(3));
    for (const auto& [item, count] : account.bag) EXPECT_TRUE(findItem(item)) << item;
  });
}

TEST_F(BoardTest, CellsPayOnceAndTheirEffectsReachTheParty) {
  Walker player(server, {.level = 30, .coins = 0, .heroes = {{0}}, .items = {{kCloudDie, 4}}, .progress = 302});
  player.enterStage(302);
  layOut({0, 109, 602, 60, 80, 0});
  player.finishEvent();
  // Taken before the walk as the base for the raise checked below.
  const int attack = player.leadAttribute(NPC_ATT_ATTACK);
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(player.walk(1), RET_OK);
    EXPECT_EQ(player.walk(1), RET_BAD_REQUEST) << "the event comes first";
    player.finishEvent();
    // The repeat must not pay again, or the coins would pass 420 below.
    player.finishEvent();
  }
  EXPECT_EQ(player.count(kCoins), 420);
  // The division drops the fraction: 57 would become 68.
  EXPECT_EQ(player.leadAttribute(NPC_ATT_ATTACK), attack * 120 / 100);
  EXPECT_EQ(player.leadAttribute(NPC_ATT_SP), 100);

  EXPECT_EQ(player.walk(7), RET_BAD_REQUEST);
  // From cell 3 six steps would lead to 9, but the fight on cell 4 stops the walk. The refused 7
  // used no die, so this takes the last of four, after three ones.
  player.walk(6);
  EXPECT_EQ(player.cell(), 4);
  EXPECT_EQ(player.finishEvent(), RET_BAD_REQUEST) << "a fight cannot be skipped";
  player.report(true);
  EXPECT_EQ(player.walk(1), RET_BAD_REQUEST) << "the dice are used up";
}

TEST_F(BoardTest, AReportCountsOnceAndABadOneNotAtAll) {
  Walker player(server, {.items = {{24000, 2}}});
  player.enterStage(0);
  player.goToNextFight();
  const auto use = [](int item, int count) { return makeObject({{"Id", item}, {"Num", count}}); };
  // Each report starts with a valid use. With two in the bag, 1 + 2 is too many, -1 would cancel
  // the first, and coins are no item to use in a fight. The whole report has to be refused,
  // without taking even the valid one.
  for (const auto& bad : {use(24000, 2), use(24000, -1), use(kCoins, 1)}) {
    EXPECT_EQ(player.report(true, makeArray({use(24000, 1), bad})), RET_BAD_REQUEST);
  }
  EXPECT_EQ(player.count(24000), 2);
  // A defeat still uses up the items, earns no experience and closes the fight to a second report.
  EXPECT_EQ(player.report(false, makeArray({use(24000, 2)})), RET_OK);
  EXPECT_EQ(player.record->getInt("Type"), 1);
  EXPECT_EQ(player.record->getInt("AddTeamExp"), 0);
  EXPECT_EQ(player.count(24000), 0);
  EXPECT_EQ(player.report(true), RET_BAD_REQUEST);
  EXPECT_EQ(player.leave(), RET_OK);
  EXPECT_EQ(player.board()->getInt("fbend"), 1);
}

TEST_F(BoardTest, HealthIsPaidAtTheGateAndPastEachGuardButNotForResuming) {
  Walker player(server, {.level = 20, .health = 9, .items = {{kCloudDie, 1}}});
  player.enterStage(0);
  player.goToNextFight();
  const int cell = player.cell();
  // Only 9 - 5 = 4 health is left, less than the gate costs, so this succeeds only because it
  // resumes the run without paying.
  EXPECT_EQ(player.enterStage(0), RET_OK);
  EXPECT_EQ(player.cell(), cell);
  player.report(true);
  // 4 does not cover the 5 for going past the guard, and the refusal must leave the die unused.
  EXPECT_EQ(player.walk(1), RET_NO_HEALTH);
  EXPECT_EQ(player.count(kCloudDie), 1);

  player.ask("GetShop", {{"p", 109}});
  player.walk();
  EXPECT_EQ(player.record->getInt("DelHp"), 5);
  // 9 - 5 at the gate + 100 from the shop - 5 for the guard.
  EXPECT_EQ(player.record->getInt("Hp"), 99);
}

TEST_F(BoardTest, ARaidRobsTheDefenderWritesHisLogAndEndsTheLesson) {
  TestClient defender(server, {.level = 0}, "defender");
  server.edit("defender", [](Account& account) { account.stronghold.altarCoins = 1000; });
  Walker raider(server, {.coins = 0, .teachStep = 25, .name = "Raider"});
  ASSERT_EQ(raider.send("playerEnterSz", {{"p", 0}}), RET_OK);
  EXPECT_EQ(raider.record->getInt("JitanTong"), 1000);
  EXPECT_EQ(raider.board()->getArray("es")->size(), 16);
  raider.winToTheEnd();
  EXPECT_GT(raider.board()->getInt("AddPkDot"), 0);
  raider.leave();

  // A fifth of the altar's 1000 changes hands: 200 to the raider, with 800 left to the defender.
  EXPECT_EQ(raider.count(kCoins), 200);
  EXPECT_EQ(raider.role()->getInt("TeachXiangyao"), 1);
  EXPECT_EQ(defender.takePush("SysSzAlert")->getString("Enemy"), "Raider");
  EXPECT_EQ(defender.role()->getInt("JitanTong"), 800);
  EXPECT_EQ(defender.role()->getObject("Shanzhai")->getInt("DefenseNewAlert"), 1);

  // With the altar flag set, entering a stage moves the tutorial on from 25 to 26.
  server.edit(kTestLogin, [](Account& account) { account.tutorial.altar = true; });
  raider.enterStage(0);
  EXPECT_EQ(raider.record->getInt("TeachCount"), 26);
}

}  // namespace
}  // namespace velk::server
