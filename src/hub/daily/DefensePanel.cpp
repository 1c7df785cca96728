/*
 * Shows the raids on the player as a list of cards and lets the player strike back. Opening the
 * panel clears the alert, and the list is requested once the bar has slid out. RecvDefense takes
 * the answers to both kinds of "Defense" request, so it treats the list as optional and shows any
 * reward that comes along.
 */
#include "hub/daily/DefensePanel.h"

#include <cmath>

#include "hub/daily/ListRows.h"

namespace velk {

using namespace GameTools;

namespace {

constexpr int kRobbed = 1;
// "Item0" and "Item1".
constexpr int kLossSlots = 2;
constexpr float kLineStep = 32;
constexpr float kLevelScale = 0.6f;
constexpr float kSecondsBetweenGains = 2;

// Ordered from the longest unit to the shortest, because howLongAgo stops at the first that is not
// zero.
constexpr std::pair<std::string_view, TextRow> kTimeUnits[] = {
    {"Year", TEXT_YEARS_AGO}, {"Month", TEXT_MONTHS_AGO}, {"Day", TEXT_DAYS_AGO},
    {"Hour", TEXT_HOURS_AGO}, {"Min", TEXT_MINUTES_AGO},  {"Sec", TEXT_SECONDS_AGO},
};

// Only the largest unit is told: 2 days and 5 hours reads as 2 days. With every unit below 1 the
// raid was just now.
std::string howLongAgo(const NetObjectPtr& raid, const CUserData& user) {
  for (const auto& [key, row] : kTimeUnits) {
    if (const int count = GetSfsInt(raid, key); count >= 1) return fmt::format("{}{}", count, user.text(row));
  }
  return user.text(TEXT_JUST_NOW);
}

void addLosses(ItemLine line, const NetObjectPtr& raid) {
  for (int i = 0; i < kLossSlots; ++i) {
    const int item = GetSfsInt(raid, fmt::format("Item{}Id", i));
    const int count = GetSfsInt(raid, fmt::format("Item{}Num", i));
    // A negative id marks an empty slot, so id 0 is still a real item.
    if (item >= 0 && count != 0) line.add(item, count);
  }
}

}  // namespace

void DefensePanel::menuDefenseCallback() {
  // Or the next refresh would light the dot again for raids that have been seen.
  user().clearDefenseAlert();
  bar().SetDefenseAlert(0);
  if (EnterDefenseMenu()) bar().slideOut([this] { callSendDefenseRequest(); });
}

void DefensePanel::callSendDefenseRequest() {
  request("Defense", server().sendDefense(makeObject({{"p", int{kList}}})));
}

void DefensePanel::RecvDefense(const NetObjectPtr& reply) {
  // A refused reply leaves the cards on screen as they are.
  if (alert().refused(reply)) return;
  user().saveRoleOf(reply);
  bar().showValues();

  // Without a "List" the old cards stay. An empty one clears them and puts up a single card that
  // says so.
  if (ContainsKey(reply, "List")) {
    const auto raids = GetSfsObjects(reply, "List");
    const Ui list = clearCards(mUi["svDefense"], raids.size());
    if (raids.empty()) addEmptyCard(list, user());
    for (int i = 0; const auto& raid : raids) fillCard(addCard(list, i++), raid);
  }
  user().ShowGains(StrToIdCounts(reply->stringOr("Reward")), kSecondsBetweenGains);
}

void DefensePanel::fillCard(const Ui& card, const NetObjectPtr& raid) {
  const int result = GetSfsInt(raid, "Result");
  // Any result but zero gets the first picture, while the losses below are listed for kRobbed
  // alone.
  const Ui icon = card.add(Ui::makeImage(result != 0 ? "img/ui_611.png" : "img/ui_610.png"));
  icon.position(std::trunc(40 + icon.width() / 2), card.height() / 2 - 4);

  // Left edge of the text lines, cut to a whole number. An icon 80 wide is centred at 80, so the
  // text starts at 80 + 10 + 40 = 130.
  Vec2 cursor(std::trunc(icon.x() + 10 + icon.width() / 2), card.height() * 0.75f);
  addNameBar(card, "img/ui_608.png", cursor, GetSfsString(raid, "EnemyName"), 0);
  cursor.y -= kLineStep;
  const Ui level = card.add(Ui::makeImage("img/ui_324.png")).anchor(0, 0.5f).position(cursor);
  // Centred at 1.7 widths of the sign, and kept off it.
  const Ui digits = level.add(makeCardDigits(GetSfsInt(raid, "EnemyLv"))).scale(kLevelScale);
  // The limit is divided by the scale because it applies to the unscaled digits. For a sign 50
  // wide they take at most 70 on the card, from 50 to 120 around the centre at 85.
  digits.atMost(1.4f * level.width() / kLevelScale).position(1.7f * level.width(), 0);
  cursor.y -= kLineStep;
  const Ui time = card.add(Ui::makeLabel(howLongAgo(raid, user()), 28, kBlack)).name("labelRaidTime");
  // Cuts the text off 60 short of the button column.
  time.anchor(0, 0.5f).atMost(actionColumn(card) - 60 - cursor.x).position(cursor);

  const int enemy = GetSfsInt(raid, "EnemyId");
  addCardButton(card, "btnFuchou", "img/ui_625.png").onClick([this, enemy] { menuFuchouCallback(enemy); });
  if (result == kRobbed) addLosses(ItemLine(card, cursor.x, user().text(TEXT_LOST_ITEMS), kLossSlots), raid);
}

void DefensePanel::menuFuchouCallback(int enemy) {
  // A second tap would pay for a second raid.
  mWorld.uiGroup().touch(false);
  const bool sent = server().sendDefense(makeObject({{"p", int{kRevenge}}, {"p1", enemy}}));
  request("Defense", sent);
  // The clouds appear only if the request went out, as otherwise no raid is on its way.
  if (sent) user().ShowCloudLoading();
}

}  // namespace velk
