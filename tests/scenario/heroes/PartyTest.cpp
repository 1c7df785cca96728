/*
 * Checks the lineup, the hero details and the summons from the hub, with the party read back
 * through unitAt(). Changes are compared both on the labels and in the units that the server sent,
 * and a restart shows which of them were kept. Refusals set on the wire come before the successful
 * request, so a test also sees that a failed attempt changes nothing and can be repeated.
 */
#include "Heroes.h"
#include "hub/HubPanels.h"
#include "hub/heroes/HeroDetailPanel.h"
#include "localserver/model/Account.h"

namespace velk {
namespace {

int npcAt(const Player& player, int place) { return unitAt(player, place).GetAtt(NPC_ATT_NPC_ID); }

TEST(Lineup, HeroesAreReplacedAndDraggedWithinTheOpenPlaces) {
  // The first four heroes fill the open places 0 to 3. Heroes 34 and 17 are left for the picker,
  // and place 4 is still closed.
  auto player = inQuietHub({.level = 14, .heroes = {{0, 12, 1}, {2, 9}, {3, 10, 2}, {6}, {34, 5, 4}, {17, 2, 1}}});
  player.tap("btnTeam").tap("paneTeam1").wait(0.3f).screenshot("lineup-picker");
  player.tap("btnPickerClose").tap("paneTeam1").tap("panePick0").wait(1).screenshot("lineup");
  EXPECT_EQ(npcAt(player, 1), 34);

  player.wire().forget();
  EXPECT_FALSE(player.canTap("paneTeam4"));
  // This drag ends on no place, so no request may be sent.
  player.drag("paneTeam1", {-270, 0});
  EXPECT_EQ(player.wire().count("GetTeam"), 0);
  // The refused swap leaves hero 34 at place 1. The same drag then succeeds, and heroes 34 and 6
  // change places.
  player.wire().refuse("GetTeam", 1);
  player.dragOnto("paneTeam1", "paneTeam3");
  EXPECT_EQ(npcAt(player, 1), 34);

  player.dragOnto("paneTeam1", "paneTeam3").tap("paneTeamClose").waitGone("paneTeamClose");
  dismissHint(player.restart().waitForHub());
  EXPECT_EQ(npcAt(player, 1), 6);
  EXPECT_EQ(npcAt(player, 3), 34);
}

TEST(Lineup, FriendsPlaceListsFriendsAndMovesLikeAnyOther) {
  auto player = inQuietHub({.level = 5});
  player.server().edit(Player::kLogin, [](server::Account& account) { account.lent = {{.id = 7, .npc = 9}, 2}; });
  player.tap("btnTeam").tap("paneTeam2").wait(0.3f).screenshot("lineup-friends").tap("panePick1");
  // The name is read rather than fixed, so the swap below can be followed: the borrowed hero goes
  // to place 0, and the Monkey King from there to place 2.
  const std::string borrowed = player.text("paneTeam2/labelHeroName");
  EXPECT_NE(borrowed, "Grey Wolf");
  player.dragOnto("paneTeam2", "paneTeam0").wait(1).screenshot("lineup-with-friend");
  EXPECT_EQ(player.text("paneTeam0/labelHeroName"), borrowed);
  EXPECT_EQ(player.text("paneTeam2/labelHeroName"), "Monkey King");
}

TEST(HeroDetail, ShowsChancesInWholePerCent) {
  auto player = inQuietHub({.heroes = {{31, 8, 2}}});
  CNpc hero = unitAt(player, 0);
  // The value counts tenths of a per cent: 155 is 15.5, and the label drops the fraction instead
  // of rounding to 16.
  hero.SetAtt(NPC_ATT_HIT, 155);
  player.screen<VantoGUIWorld>()->panels().heroDetail->ShowNpcDetail(&hero);
  EXPECT_EQ(player.wait(0.5f).screenshot("hero-detail").text("labelAtt5"), "15%");
  // The panel was given the address of a local hero, so it is closed before the hero goes out of
  // scope.
  player.tap("btnNpcAttClose").waitGone("btnNpcAttClose");
}

TEST(Summon, TenAreRevealedInTurnAndJoinTheRoster) {
  // Enough for ten at once (1,440) and a single one (288), with 287 left: one ingot short of
  // another.
  auto player = inQuietHub({.level = 5, .ingots = 1440 + 288 + 287});
  player.tap("btnChou").wait(1).screenshot("summon");
  player.wire().refuse("Qing1", 600000);
  // The first tap meets the refusal and the second one summons.
  player.tap("btnQingshen1").tap("btnQingshen1").wait(0.35f).screenshot("summon-gathering");
  player.wait(0.35f).screenshot("summon-flash").tap("btnQingshenResultOk");

  player.tap("btnQingshen10").waitFor("imgHead3").wait(0.4f).screenshot("summon-reveal");
  // The heads come one after another, so shortly after the fourth the fifth is still hidden.
  EXPECT_FALSE(player.shown("imgHead4"));
  player.waitFor("imgHead9").wait(2).screenshot("summon-result");
  // The portraits lie on top of each other under tags 100, 102, 104 and so on, and opacity tells
  // which one is seen. The last hero is in front until a tap on a head brings another forward.
  const auto opacityOf = [&](int hero) { return player.widget("paneHeroes").child(100 + 2 * hero).opacity(); };
  EXPECT_EQ(std::pair(opacityOf(2), opacityOf(9)), std::pair(0, 255));
  player.tap("imgHead2").wait(0.5f);
  EXPECT_EQ(std::pair(opacityOf(2), opacityOf(9)), std::pair(255, 0));

  player.tap("btnQingshenResultOk").tap("btnQingshen1").waitForText(player.user().text(TEXT_NEED_MORE_INGOTS));
  EXPECT_EQ(player.text("labelQingYuanbao"), "287");
  // OK on the alert leads to the shop, where a pack is bought while the summon panel stays open
  // underneath.
  player.tap("btnAlertOk").tap("btnPack0").wait(10).tap("btnAlertOk").tap("btnShopClose").waitGone("btnShopClose");
  EXPECT_GT(player.widget("labelQingYuanbao").number(), 287) << "the purse follows a recharge made over the panel";
  player.tap("btnQingshenClose").waitGone("btnQingshenClose");
  dismissHint(player.restart().waitForHub()).tap("btnXiuxian").waitFor("paneNpcListOne0");
  // Eleven summons have gone through, which leaves two of the 13 rows for the heroes that were
  // there before.
  EXPECT_EQ(player.widget("svXiuxianNpcList").children().size(), 13u);
}

}  // namespace
}  // namespace velk
