/*
 * Drives the naming form and the two story pages by taps on named widgets, then checks the text
 * shown, the request sent and the teach step. The naming tests share atNaming(), which starts an
 * account after the teaching fight and taps the story page away. Replies are staged on
 * player.wire() before the tap that asks for them, since the answer is fixed by then.
 */
#include "support/player/Player.h"

namespace velk {
namespace {

Player atNaming() {
  auto player = Player::withAccount({.teachStep = TEACH_STEP_FIGHT_DONE});
  player.tap("paneStory1").waitFor("inputName");
  return player;
}

TEST(Naming, APickFromEachListMakesTheNameThatOpensTheFirstDungeon) {
  auto player = atNaming();
  player.tap("paneName2_1");
  EXPECT_EQ(player.text("inputName"), "staff");
  // A second pick from the same list replaces the first: row 0 and then row 4 leave just "Storm"
  // before "staff".
  player.tap("paneName1_0").tap("paneName1_4").wait(1).screenshot("naming");
  EXPECT_EQ(player.text("inputName"), "Stormstaff");

  player.tap("btnInputNameOk").waitForState(GAME_STAT_FB);
  const auto sent = player.wire().lastRequest("ConName");
  EXPECT_EQ(std::tuple(sent->getString("Name"), sent->getInt("Left"), sent->getInt("Right")),
            std::tuple("Stormstaff", 4, 1));
  EXPECT_EQ(player.user().GetTeachStep(), TEACH_STEP_NAMED);
}

TEST(Naming, ARandomNameIsNumberedInThirtiesAndOneOutsideTheTablesChangesNothing) {
  auto player = atNaming();
  // 31 has to come first: it sets "Moonfist", and the four numbers after it must leave that name
  // standing.
  for (const int number : {31, 0, -40, 601, 2147483647}) {
    player.wire().answerWith("RandName", makeObject({{"code", 0}, {"Name", number}}));
    player.tap("btnInputNameRand").wait(0.2f);
    EXPECT_EQ(player.text("inputName"), "Moonfist") << number;
  }
}

TEST(Naming, TypingLiftsTheFormAndTakesSixCharacters) {
  auto player = atNaming();
  const Ui form = player.widget("paneInputName");
  // Seven characters are typed and the last is cut off. 孙 counts as one, although it takes several
  // bytes.
  player.tap("inputName").type("孙SkySun").wait(0.5f).screenshot("naming-typing");
  EXPECT_EQ(form.y(), 568);
  EXPECT_EQ(player.text("inputName"), "孙SkySu");
  player.tapAt({320, 200}).wait(0.5f);
  EXPECT_EQ(form.y(), 0);

  player.wire().refuse("ConName", 100008);
  player.tap("btnInputNameOk").waitFor("btnErrorOk");
  EXPECT_EQ(player.wire().lastRequest("ConName")->getInt("Left"), 16);
  EXPECT_EQ(player.wire().lastRequest("ConName")->getInt("Right"), -1);
  EXPECT_EQ(player.text("labelError"), "Error Code:100008");
}

TEST(Naming, ARefusalSaysWhyAndLetsThePlayerTryAgain) {
  auto player = atNaming();
  player.tap("btnInputNameOk").waitFor("btnErrorOk").wait(1).screenshot("naming-refused");
  EXPECT_EQ(player.text("labelError"), "Please enter a name.");
  // The alert covers the form, so the random button works again only after btnErrorOk.
  EXPECT_FALSE(player.canTap("btnInputNameRand"));
  player.tap("btnErrorOk").tap("btnInputNameRand").wait(0.2f).tap("btnInputNameOk").waitForState(GAME_STAT_FB);
}

// A page can be turned only once it has come in, and then only by the player.
TEST(Story, EachPageStaysUntilThePlayerTapsOrSkipsIt) {
  const auto read = [](Player& player, const char* page, bool skips) {
    EXPECT_FALSE(player.canTap(page) || player.canTap("btnSkip"));
    // The long wait serves both halves of the rule: the page has come in by then, and one that
    // turned by itself would no longer be shown.
    player.wait(20).screenshot(page);
    EXPECT_TRUE(player.shown(page));
    player.tap(skips ? "btnSkip" : page);
  };
  for (const bool skips : {false, true}) {
    SCOPED_TRACE(skips ? "skipped" : "tapped");
    {
      auto player = Player::newAccount();
      read(player, "paneStory0", skips);
      player.waitForState(GAME_STAT_TEACH_FIGHT);
    }
    auto player = Player::withAccount({.teachStep = TEACH_STEP_FIGHT_DONE});
    read(player, "paneStory1", skips);
    player.waitFor("inputName");
  }
}

}  // namespace
}  // namespace velk
