/*
 * Opens the bag in a running game and checks its tabs, the use button and the popup of an item.
 * Items reach the player through the server's account once the hub stands, and the tests then read
 * the bag back through widget names such as btnItem21000, the replies on the wire and the client's
 * own role data. Each test fills the account before it taps btnBag, and opening the bag sends a
 * single GetItems.
 */
#include <gtest/gtest.h>

#include "localserver/model/Account.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The items come once the hub stands, so that the fox has no advice about them.
void give(Player& player, const server::Items& items) {
  player.server().edit(Player::kLogin, [&](server::Account& account) { account.give(items); });
}

Player holding(const server::Items& items) {
  auto player = Player::inHub({.items = {{kStarterBook, 0}}});
  give(player, items);
  return player;
}

std::vector<int> listed(Player& player, const char* tab) {
  std::vector<int> ids;
  for (const Ui& entry : player.tap(tab).wait(0.2f).widget("scrollUiBagList0").children()) {
    // std::size counts the closing null of the literal, so 8 - 1 = 7 characters are cut and
    // btnItem21000 gives 21000. A name without digits at that place would make std::stoi throw.
    ids.push_back(std::stoi(entry.name().substr(std::size("btnItem") - 1)));
  }
  return ids;
}

TEST(Bag, SortsItemsUnderItsTabs) {
  auto player = holding({{kStarterBook, 1}});
  player.tap("btnBag");
  EXPECT_THAT(listed(player, "btnBag0"), ElementsAre(kStarterBook, 21000, 23000, 24000));
  EXPECT_EQ(player.wire().count("GetItems"), 1);
  EXPECT_THAT(listed(player, "btnBag2"), IsEmpty());
  player.screenshot("bag-empty");
  EXPECT_THAT(listed(player, "btnBag3"), ElementsAre(23000, 24000));
  EXPECT_FALSE(player.tap("btnItem23000").shown("btnUseItem"));
  player.screenshot("bag-plain-item").tap("paneItemDetail");
  // Tabs 1 and 3 share out the four entries of tab 0 between them, each in the same order.
  EXPECT_THAT(listed(player, "btnBag1"), ElementsAre(kStarterBook, 21000));
}

TEST(Bag, HandsPeachesBooksAndKeysOverToTheirCultivationPage) {
  auto player = holding({{kStarterBook, 1}, {22000, 1}});
  const std::pair<const char*, const char*> uses[] = {
      {"btnItem21000", "btnXiuxian0"}, {"btnItem18003", "btnXiuxian2"}, {"btnItem22000", "btnXiuxian2"}};
  for (const auto& [entry, tab] : uses) {
    player.user().SaveDialogXiuxianTime();  // or the fox would speak of the book
    player.tap("btnBag").tap(entry).tap("btnUseItem").waitFor("btnXiuxianClose").wait(1);
    EXPECT_FALSE(player.shown("btnBagClose"));
    EXPECT_TRUE(player.widget(tab).selected()) << entry;
    // The next turn taps btnBag, so the hub has to take taps again first.
    player.tap("btnXiuxianClose").waitUntil([&] { return player.canTap("btnFuben"); });
  }
}

TEST(Bag, CombinesPiecesOnlyWhenThereAreEnough) {
  auto player = holding({{12000, 39}, {12001, 20}, {20031, 20}, {25000, 1}, {25001, 19}});
  player.tap("btnBag");
  const std::pair<int, const char*> uses[] = {
      {12000, "Reward"}, {12001, "Reward"}, {20031, "RewardNpc"}, {25001, "RewardNpc"}, {25000, "Reward"}};
  for (const auto& [item, gain] : uses) {
    const std::string entry = fmt::format("btnItem{}", item);
    player.tap(entry).tap("btnUseItem").wait(0.2f);
    EXPECT_TRUE(player.wire().lastReply("GetItems")->contains(gain)) << item;
    // An entry that is used up has left the list. One that remains has too few pieces, so its
    // popup must offer no use button that can be tapped.
    if (!player.shown(entry)) continue;
    EXPECT_FALSE(player.tap(entry).canTap("btnUseItem")) << item;
    player.wait(4).screenshot(fmt::format("bag-too-few-{}", item)).tapAt({20, 20});
  }
  EXPECT_EQ(player.user().GetRoleData()->getArray("HeroList")->size(), 4);
  player.tap("btnBagClose").waitUntil([&] { return player.canTap("btnFuben"); });
}

TEST(Bag, EveryItemCanBeReachedAndItsPopupStaysOnTheScreen) {
  auto player = holding({});
  std::vector<int> ids;
  for (const auto& [id, item] : player.user().mItemMap) {
    if (id > ITEM_YUANBAO && id < 80000) ids.push_back(id);
  }
  // The count runs from 1 to 97 and is never 0: 22000 % 97 is 78, so that item comes 79 times.
  for (const int id : ids) give(player, {{id, id % 97 + 1}});
  player.tap("btnBag").wait(1).screenshot("bag");
  for (const int id : {ids[0], ids[5], ids[17], ids.back()}) {
    const Ui frame = player.tap(fmt::format("btnItem{}", id)).widget("paneItemDetail").children().at(0);
    EXPECT_GE(frame.x(), 0);
    EXPECT_LE(frame.x() + frame.width(), kDesignSize.width);
    EXPECT_LE(frame.y() + frame.height(), kDesignSize.height);
    if (id == ids[17]) player.screenshot("bag-detail");
    player.tapAt({20, 20});
  }

  // Even a list only 60 wide must keep all eleven entries of tab 2.
  player.widget("scrollUiBagList0").size(60, 600);
  EXPECT_EQ(listed(player, "btnBag2").size(), 11u);
}

}  // namespace
}  // namespace velk
