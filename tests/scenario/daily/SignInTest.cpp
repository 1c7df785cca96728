/*
 * Signs in day after day by moving the clock and checks which boxes of the calendar can be tapped,
 * the two counters and the hero after seven days. The page is opened anew for each day, and the
 * rewards show up in the hub's ingot label and the role's hero list. A second test lets requests
 * fail and shortens the calendar.
 */
#include <gtest/gtest.h>

#include "support/player/Routines.h"

namespace velk {
namespace {

const server::Preset kNewcomer{.ingots = 0, .items = {{kStarterBook, 0}}};

std::string box(int day) { return fmt::format("cbQiandaoReward_{}", day); }

TEST(SignIn, GivesEachDayOnceAndAHeroAfterSeven) {
  auto player = Player::inHub(kNewcomer);
  // The game starts on the second of the month.
  for (int day = 2; day <= 8; ++day) {
    player.tap("btnQiandao").wait(1);
    if (day == 5) player.screenshot("signin");
    EXPECT_FALSE(player.canTap(box(day - 1)) || player.canTap(box(day + 1)) || player.canTap("btnD7"));
    player.tap(box(day)).wait(0.2f);
    // Day 2 is the first sign-in, so the count is one behind the date.
    EXPECT_EQ(player.text("labelDayCount"), std::to_string(day - 1));
    player.tap("btnQiandaoClose").wait(4).skip(day < 8 ? kDay : 0);
  }
  EXPECT_EQ(player.text("labelYuanbao"), "110");

  player.tap("btnQiandao").tap("btnD7").wait(0.5f).screenshot("signin-hero");
  EXPECT_EQ(player.user().GetRoleData()->getArray("HeroList")->size(), 3);
  player.tap("btnQiandaoClose").tap("btnQiandao").wait(1);
  EXPECT_EQ(player.text("labelDayCount"), "7");
  EXPECT_EQ(player.text("labelQiandaoCount"), "7");
  EXPECT_FALSE(player.canTap("btnD7") || player.canTap(box(8)));

  // The last day of a month that has thirty.
  player.tap("btnQiandaoClose").skip(53 * kDay).tap("btnQiandao").wait(4).screenshot("signin-april");
  // The count starts over with the month. From the 8th of a month with 31 days, 53 days lead to
  // the 30th of the next: 8 + 53 - 31 = 30.
  EXPECT_EQ(player.text("labelQiandaoCount"), "0");
  EXPECT_TRUE(player.canTap(box(30)));
  EXPECT_FALSE(player.shown(box(31)));
}

TEST(SignIn, SurvivesRefusalsAndAShortCalendar) {
  auto player = Player::inHub(kNewcomer);
  player.wire().refuse("Qiandao", 1);
  player.tap("btnQiandao").wait(0.5f).screenshot("signin-empty").tap("btnQiandaoClose");

  player.wire().editReply("Qiandao", [](NetObject& reply) {
    reply.put("qdarr", makeArray({reply.getArray("qdarr")->at(0), reply.getArray("qdarr")->at(1)}));
  });
  player.tap("btnQiandao").wait(0.5f);
  // This time the claim itself is refused: the box must stay unticked and the second tap must
  // still count.
  player.wire().refuse("Qiandao", 1);
  player.tap(box(2)).wait(0.2f);
  EXPECT_FALSE(player.widget(box(2)).selected());
  player.tap(box(2)).wait(0.2f);
  EXPECT_EQ(player.text("labelQiandaoCount"), "1");
  player.tap("btnQiandaoClose").waitUntil([&] { return player.canTap("btnFuben"); });
}

}  // namespace
}  // namespace velk
