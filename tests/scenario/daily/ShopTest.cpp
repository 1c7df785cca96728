/*
 * Buys goods, ingots and health, redeems codes and stakes ingots in the bowl, and checks the
 * labels, the requests sent and the calls to the host. A recharge starts with a Chong request that
 * places the order; the client then polls with further Chong requests until the credit, a refusal
 * or a failed payment ends the wait, and mSvrWait is set while it waits. The tests start from
 * shopper() with a known number of ingots and answer alerts through confirm(), which waits for the
 * expected text before it taps OK.
 */
#include <gtest/gtest.h>

#include "core/model/Saturate.h"
#include "localserver/model/Account.h"
#include "platform/base/Log.h"
#include "platform/host/HostCallbacks.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

// The server's answer to a poll for an order that has not been paid yet.
constexpr int kNotPaidYet = 600001;

using testing::Contains;

// Without the first book, about which the fox would speak.
Player shopper(int ingots) {
  return Player::inHub({.ingots = ingots, .coins = 0, .health = 5, .items = {{kStarterBook, 0}}});
}

void confirm(Player& player, TextRow text) { player.waitForText(player.user().text(text)).tap("btnAlertOk"); }

TEST(Shop, SellsGoodsUntilTheIngotsRunOutAndThenTurnsToTheRechargePage) {
  auto player = shopper(60);
  player.tap("btnAddTongqian").wait(1).screenshot("shop-goods");
  player.tap("btnShop1").tap("btnGoods0");
  confirm(player, TEXT_PURCHASE_DONE);
  EXPECT_EQ(player.text("labelShopYuanbao"), "10");
  EXPECT_EQ(player.text("labelTongqian"), "10000");
  EXPECT_THAT(player.hostCalls(), Contains("UmengBuy Coins 10000 50"));

  player.tap("btnGoods8");
  confirm(player, TEXT_NO_INGOTS);
  player.waitFor("btnPack5").screenshot("shop-packs").tap("btnShop2").wait(0.3f).screenshot("shop-guide");
  EXPECT_FALSE(player.shown("btnPack5"));
  closeIntoHub(player, "btnShopClose");
}

TEST(Shop, EveryRowOfALongListCanBeBoughtAndRefusalsLeaveItUsable) {
  auto player = shopper(1000);
  player.wire().refuse("GetShop", 42);
  player.tap("btnLong").wait(1).screenshot("shop-empty");
  closeIntoHub(player, "btnShopClose");

  // The alert of this refusal asks the shop to open while it is open.
  player.wire().refuse("GetShop", 100102);
  player.tap("btnLong");
  // Set before the alert is confirmed, because its OK opens the shop and fetches the goods afresh.
  // The list is filled up to 20 with its own first entry, so that row 19, counted from 0, exists.
  player.wire().editReply("GetShop", [](NetObject& reply) {
    const NetArrayPtr goods = reply.getArray("Shop1");
    while (goods->size() < 20) goods->add(goods->at(0));
  });
  confirm(player, TEXT_NO_COINS);
  player.tap("btnGoods19").wait(0.5f);
  EXPECT_EQ(player.wire().lastRequest("Chong")->getInt("p1"), 19);
  closeIntoHub(player, "btnShopClose");
}

TEST(Shop, ShowsUnknownItemsAndOverlongNamesWithinTheirCards) {
  auto player = shopper(0);
  // Goods 0 are the coins, so their card has to hold a name of 300 letters. Goods 2 get an unknown
  // item number with the largest count and the lowest price; tapping them must leave the shop
  // closable and put 4711 in the log.
  player.user().mItemMap.at(ITEM_TONGQIAN).mName = std::string(300, 'W');
  player.wire().editReply("GetShop", [](NetObject& reply) {
    reply.getArray("Shop1")->at(2)->put("Id", -7).put("Item", 4711).put("Num", sat::kMax).put("Price", sat::kMin);
  });
  player.tap("btnAddTongqian").tap("btnGoods2").wait(0.5f);
  const Ui card = player.widget("btnGoods0");
  for (const Ui& part : card.children()) EXPECT_LE(part.width(), card.width());
  closeIntoHub(player, "btnShopClose");
  EXPECT_THAT(Log::takeFaults(), Contains(testing::HasSubstr("4711")));
}

TEST(Shop, SellsHealthOnlyToThoseWhoLackIt) {
  auto player = shopper(200);
  player.tap("btnAddHp").wait(0.3f).screenshot("shop-health").tap("btnAlertOk");
  confirm(player, TEXT_PURCHASE_DONE);
  // 5 health and 200 ingots become 105 and 100. A second purchase is then refused, though the
  // ingots would suffice for it.
  EXPECT_EQ(player.text("labelHpNow"), "105");
  EXPECT_EQ(player.text("labelYuanbao"), "100");
  player.tap("btnAddHp").tap("btnAlertOk");
  confirm(player, TEXT_BUY_HP_REFUSED);
  closeIntoHub(player, "btnShopClose");
}

TEST(Recharge, IsCreditedOnceOnTheSecondPollAndTheFirstBringsTheGift) {
  auto player = shopper(0);
  player.tap("btnHuodong").wait(1.5f).screenshot("gift").tap("btnGiftPay").tap("btnPack1").wait(1);
  EXPECT_TRUE(player.user().mSvrWait);
  closeIntoHub(player, "btnShopClose");
  player.wait(6);
  // The order itself and the first poll make two, and the polling goes on in the hub although the
  // shop is closed. The second poll, within the next second, brings the credit and is the last.
  EXPECT_EQ(player.wire().count("Chong"), 2);
  EXPECT_EQ(player.text("labelYuanbao"), "0");

  player.waitForText(player.user().text(TEXT_RECHARGE_DONE), 1).wait(1.5f).screenshot("shop-credited");
  player.tap("btnAlertOk").wait(20);
  EXPECT_EQ(player.wire().count("Chong"), 3);
  EXPECT_FALSE(player.user().mSvrWait);
  EXPECT_EQ(player.text("labelYuanbao"), "315");
  EXPECT_THAT(player.hostCalls(), Contains("UmengPay 30 30 2"));
  EXPECT_THAT(player.hostCalls(), Contains("UmengBuy Nezha Soul 20 0"));

  player.tap("btnHuodong").wait(1);
  EXPECT_FALSE(player.canTap("btnGiftPay"));
  closeIntoHub(player, "btnGiftClose");
  EXPECT_FALSE(player.shown("btnHuodong"));
}

TEST(Recharge, PollingEndsWithARefusalACancelledPaymentOrTheHub) {
  auto player = shopper(0);
  // Twelve seconds are longer than the gap between two polls, so a wait that had not ended would
  // raise the count.
  const auto expectNoMorePolls = [&player](int ingots) {
    const int sent = player.wire().count("Chong");
    player.wait(12);
    EXPECT_EQ(player.wire().count("Chong"), sent);
    EXPECT_FALSE(player.user().mSvrWait);
    EXPECT_EQ(player.user().GetItemNum(ITEM_YUANBAO), ingots);
  };
  player.wire().editRequest("Chong", [](NetObject& order) { order.put("p5", "forged"); });
  player.tap("btnLong").tap("btnPack0");
  expectNoMorePolls(0);

  player.tap("btnPack0").wait(1);
  HostCallbacks::payCallBackFail("");
  expectNoMorePolls(0);

  // The server has credited the placed order on its own, and the board's role record shows it.
  player.tap("btnPack0").tap("btnShopClose").tap("btnXiangyao").waitForState(GAME_STAT_FB);
  HostCallbacks::payCallBackFail("");
  expectNoMorePolls(60);
}

// The player may take minutes on the channel's screen. Every poll is answered, so nothing is cut short.
TEST(Recharge, APaymentIsWaitedForAsLongAsThePlayerTakes) {
  auto player = shopper(0);
  player.tap("btnLong").tap("btnPack0").wait(1);
  bool paying = true;
  // Called for each request. As paying is captured by reference, clearing it below lets the next
  // poll get the server's real answer. At least 20 requests in 120 s mean a poll about every 6 s
  // or sooner.
  player.wire().watchRequests([&](const std::string& command) {
    if (command == "Chong" && paying) player.wire().answerWith("Chong", makeObject({{"code", kNotPaidYet}, {"p", -3}}));
  });
  player.wait(120);
  EXPECT_FALSE(player.shown("btnDisconnectOk"));
  EXPECT_GE(player.wire().count("Chong"), 20);

  paying = false;
  confirm(player, TEXT_RECHARGE_DONE);
  EXPECT_EQ(player.text("labelYuanbao"), "60");
}

// The line drops while the player pays, and the game logs in again. The server credits the order on its own, and the
// new hub asks after it: the game hears of the credit once, or not at all if the reply that told of it went with the
// line. Either way the count is the server's, the polls end and the hub is free.
TEST(Recharge, AnOrderPaidAcrossACutShowsAsTheServerHasItAndIsToldOfAtMostOnce) {
  const struct {
    bool creditLost;
    std::ptrdiff_t told;
  } cases[] = {{false, 1}, {true, 0}};
  for (const auto& [creditLost, told] : cases) {
    SCOPED_TRACE(creditLost ? "the credit's reply is lost" : "the credit comes after the new login");
    auto player = shopper(50);
    const auto serverIngots = [&player] {
      // Starts at -1, so that an edit that did not run cannot pass for an account with 0 ingots.
      int ingots = -1;
      player.server().edit(Player::kLogin, [&](const server::Account& me) { ingots = me.count(ITEM_YUANBAO); });
      return ingots;
    };
    // The gains and the alert come together.
    const auto gains = [&player] {
      return std::pair(std::ranges::count(player.hostCalls(), "UmengPay 6 6 2"),
                       std::ranges::count(player.hostCalls(), "UmengBuy Nezha Soul 20 0"));
    };
    // The order and the first poll are out and the reply says not paid yet, so the credit can come
    // only with a later request.
    player.tap("btnLong").tap("btnPack0").waitUntil([&] { return player.wire().count("Chong") == 2; }).step(2);
    EXPECT_EQ(player.wire().lastReply("Chong")->getInt("code"), kNotPaidYet);
    if (creditLost) {
      // The third request is the one that gets the credit. Its reply is held back and the line cut
      // in the meantime, so the server has credited the order and the client has not heard of it.
      player.wire().delayReply("Chong", 3);
      player.waitUntil([&] { return player.wire().count("Chong") == 3; });
    }
    player.wire().cut();

    player.tap("btnDisconnectOk").waitForHub();
    EXPECT_FALSE(player.user().mSvrWait);
    EXPECT_TRUE(player.canTap("btnLong"));
    player.wait(8);
    // The new hub asks once more after the order. An order already credited is refused, which ends
    // the wait without an alert; otherwise this reply brings the credit.
    EXPECT_EQ(player.wire().lastReply("Chong")->getInt("code"), creditLost ? kRefused : 0);
    EXPECT_EQ(serverIngots(), 110);
    EXPECT_EQ(player.text("labelYuanbao"), "110");
    EXPECT_EQ(player.sees(player.user().text(TEXT_RECHARGE_DONE)), told == 1);
    EXPECT_EQ(gains(), std::pair(told, told));
    if (told) player.screenshot("shop-credited-after-cut").tap("btnAlertOk");

    const int polls = player.wire().count("Chong");
    player.wait(20);
    EXPECT_EQ(player.wire().count("Chong"), polls);
    EXPECT_FALSE(player.sees(player.user().text(TEXT_RECHARGE_DONE)));
    EXPECT_EQ(gains(), std::pair(told, told));
    EXPECT_FALSE(player.user().mSvrWait);
    EXPECT_EQ(player.text("labelYuanbao"), std::to_string(serverIngots()));
    EXPECT_TRUE(player.canTap("btnLong"));
  }
}

TEST(GiftCode, WorksOnceAndOnlyUpTo32BytesAreSent) {
  auto player = shopper(0);
  player.tap("btnLong").tap("btnShop3").wait(0.3f).screenshot("shop-codes").tap("btnDui");
  player.typeInto("inputDui", std::string(33, 'x')).tap("btnDui");
  EXPECT_EQ(player.wire().count("DuiCode"), 0);

  // Exactly 32 letters do go out. WELCOME after welcome counts as used, so case makes no
  // difference to the server.
  const std::pair<std::string, TextRow> tries[] = {{std::string(32, 'x'), TEXT_CODE_UNKNOWN},
                                                   {"Lanterns", TEXT_CODE_EXPIRED},
                                                   {"welcome", TEXT_CODE_REDEEMED},
                                                   {"WELCOME", TEXT_CODE_USED}};
  for (const auto& [code, answer] : tries) confirm(player.typeInto("inputDui", code).tap("btnDui"), answer);
  EXPECT_EQ(player.text("labelShopYuanbao"), "100");
}

TEST(Bowl, CountsUpItsReturnAndSendsThePoorToTheShop) {
  auto player = shopper(100);
  // With all but 3725 s of the day skipped, 1:02:05 remain. The last digit is left open, as the
  // clock runs on during the waits.
  player.skip(kDay - 3725).tap("btnJu").wait(0.5f).screenshot("bowl");
  EXPECT_THAT(player.text("labelJuTime"), testing::StartsWith("1:02:0"));
  player.tap("btnJuIn").wait(0.8f).screenshot("bowl-counting");
  EXPECT_FALSE(player.shown("btnJuOk"));
  player.waitFor("btnJuOk", 1);
  EXPECT_EQ(player.text("labelJuGet"), "150");
  player.tap("btnJuOk").wait(0.2f);
  EXPECT_EQ(player.text("labelJuRemainCount"), "2");
  // The next stake is 300 with 150 in hand, so the alert leads to the packs. After 3725 s more the
  // offer is over and the same button gives another refusal. Neither costs ingots, so 150 remain.
  EXPECT_EQ(player.text("labelJuYuanbaoIn"), "300");

  confirm(player.tap("btnJuIn"), TEXT_NO_INGOTS);
  player.waitFor("btnPack0").tap("btnShopClose").skip(3725);
  confirm(player.tap("btnJuIn"), TEXT_BOWL_EMPTY);
  closeIntoHub(player, "btnJuClose");
  EXPECT_EQ(player.text("labelYuanbao"), "150");
}

TEST(Bowl, ClockStopsAtZeroAndAnEndedOfferHasNoButton) {
  auto player = shopper(100);
  // With 2 s to go and 5 s waited, the clock has to stop and not run below zero.
  player.wire().editReply("Ju", [](NetObject& reply) { reply.put("Sec", std::int64_t{2}); });
  player.tap("btnJu").wait(5);
  EXPECT_EQ(player.text("labelJuTime"), "0:00:00");
  player.tap("btnJuClose").skip(kDay).tap("btnJu").wait(0.5f).screenshot("bowl-ended");
  EXPECT_FALSE(player.shown("btnJuIn"));
}

}  // namespace
}  // namespace velk
