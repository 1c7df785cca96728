/*
 * Plays the hub's guided lessons by doing what a new player would: reading the dialog away and
 * tapping whatever the hand points at. followTheHand() does this and returns the names of the
 * tapped widgets, so a lesson is checked as an ordered path. The teach step in the preset decides
 * where a lesson starts, and the step or the party afterwards shows what it achieved.
 */
#include "Heroes.h"
#include "hub/VantoGUIWorld.h"
#include "hub/guide/HubDialog.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

using testing::ElementsAre;

// Hears the fox out and taps what the hand points at, until `last` has been tapped; gives the names in order.
std::vector<std::string> followTheHand(Player& player, const std::string& last) {
  std::vector<std::string> tapped;
  // Twenty taps are the limit, so a lesson that goes in circles returns a wrong list and fails its
  // check instead of running on.
  while (tapped.size() < 20 && (tapped.empty() || tapped.back() != last)) {
    Ui pointed;
    // The condition does work as well as looking: while the dialog is shown, it taps it away on
    // each try. The loop goes on once a widget lies under the hand.
    player.wait(0.5f).waitUntil([&] {
      if (player.screen<VantoGUIWorld>()->dialog().isShown()) player.tapAt({320, 700});
      pointed = underHand();
      return static_cast<bool>(pointed);
    });
    // The name is noted before the tap, since the tap may close the panel that the widget is on.
    tapped.push_back(pointed.name());
    player.tap(pointed);
  }
  return tapped;
}

TEST(HeroLessons, CultivationLeadsFromThePeachesToTheBook) {
  auto player = Player::inHub({.level = 2, .teachStep = TEACH_STEP_HUB_XIUXIAN});
  EXPECT_THAT(followTheHand(player, "btnXiuxianClose"),
              ElementsAre("btnXiuxian", "btnXiuxianUpgrade", "btnMaxAtt0", "btnConfrimAdd", "paneNpcListOne1",
                          "btnXiuxianUpgrade", "btnMaxAtt0", "btnConfrimAdd", "btnXiuxian1", "btnSkill0Upgrade",
                          "btnXiuxian2", "paneBook18003", "cbDot0", "btnXiuxianClose"));
  EXPECT_EQ(player.user().GetTeachStep(), TEACH_STEP_HUB_JITAN);
  EXPECT_EQ(unitAt(player, 1).GetAtt(NPC_ATT_SKILL1_LV), 1);
  EXPECT_THAT(followTheHand(player, "btnJitan"), ElementsAre("btnJitan"));
}

// Three starts that can't follow the usual path: an account whose level lets no hero rise, a hero
// already raised with no peach or book left, and a lesson entered at the book step. The path may
// differ, so just the step reached at the end is compared.
TEST(HeroLessons, CultivationEndsWhateverThePlayerHasOrHasDone) {
  const server::Preset starts[] = {
      {.level = 1, .teachStep = TEACH_STEP_HUB_XIUXIAN},
      {.level = 2, .heroes = {{0, 2}}, .items = {{21000, 0}, {kStarterBook, 0}}, .teachStep = TEACH_STEP_HUB_XIUXIAN},
      {.level = 2, .teachStep = TEACH_STEP_HUB_DOT},
  };
  for (const server::Preset& start : starts) {
    auto player = Player::inHub(start);
    followTheHand(player, "btnXiuxianClose");
    EXPECT_EQ(player.user().GetTeachStep(), TEACH_STEP_HUB_JITAN);
  }
}

TEST(HeroLessons, FreeSummonLeadsToTheLineupAndOnToTheExpedition) {
  // Without ingots the summon can succeed only if it is free. The lesson is followed in three
  // stretches, for the screenshots and the check of the hand between them, and the names are
  // joined into one path.
  auto player = Player::inHub({.level = 2, .ingots = 0, .teachStep = TEACH_STEP_HUB_QING});
  std::vector<std::string> tapped = followTheHand(player, "btnTeam");
  player.wait(1).screenshot("lineup-lesson-slot");
  EXPECT_TRUE(player.widget("paneTeam1").child(TAG_HAND).scale().x < 0) << "the hand is mirrored";
  std::ranges::copy(followTheHand(player, "paneTeam1"), std::back_inserter(tapped));
  player.wait(1).screenshot("lineup-lesson-picker");
  std::ranges::copy(followTheHand(player, "btnQuJing"), std::back_inserter(tapped));
  EXPECT_THAT(tapped, ElementsAre("btnChou", "btnQingshen1", "btnQingshenResultOk", "btnQingshenClose", "btnTeam",
                                  "paneTeam1", "panePick0", "paneTeamClose", "btnQuJing"));
  EXPECT_EQ(unitAt(player, 1).GetTemplate().GetName(), "Jade Rabbit");
}

}  // namespace
}  // namespace velk
