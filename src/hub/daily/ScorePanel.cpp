/*
 * Asks for the ranking and shows it as rows of name, level and score, with the player's own row
 * set apart. RecvScore reads the player's place before the list, since the place decides which row
 * fillRow highlights.
 */
#include "hub/daily/ScorePanel.h"

#include "core/ui/RankRow.h"
#include "hub/daily/ListRows.h"

namespace velk {

using namespace GameTools;

namespace {

constexpr float kRowHeight = 50;
// Lies beyond the last row that can be built, so that no row counts as the player's own.
constexpr int kNoPlace = 9999;
// Every row is built at once, so their number must not be any that the server likes.
constexpr std::size_t kMostRanks = 100;
constexpr float kNameWidth = 175;
constexpr float kLevelMiddle = 300;
// The widest level that stays clear of the name, which ends at 275: 2 * (300 - 275) - 8 = 42.
constexpr float kLevelWidth = 2 * (kLevelMiddle - 100 - kNameWidth) - 8;
constexpr float kScoreLeft = 395;
constexpr Color kOwnInk{85, 143, 17};

void fillRow(const RankRow& row, const NetObjectPtr& player, bool isOwn) {
  const Ui name = row.write(GetPlatformStr(GetSfsString(player, "Name")), isOwn ? 36 : 28, 100).name("labelRankName");
  if (isOwn) name.color(kOwnInk);
  name.fitWidth(kNameWidth).align(Align::Left);
  row.write(std::to_string(GetSfsInt(player, "Lv")), 28, kLevelMiddle).anchor(0.5f, 0.5f).fitWidth(kLevelWidth);
  row.write(std::to_string(GetSfsLong(player, "MaxPkDot")), 28, kScoreLeft).fitWidth(row.width() - kScoreLeft - 8);
}

}  // namespace

void ScorePanel::menuScoreCallback() {
  if (EnterScoreMenu()) bar().slideOut([this] { callSendScoreRequest(); });
}

void ScorePanel::callSendScoreRequest() { request("Score", server().sendScore(makeObject({{"p", 0}, {"p1", 0}}))); }

void ScorePanel::RecvScore(const NetObjectPtr& reply) {
  if (alert().refused(reply)) return;
  int ownPlace = kNoPlace;
  if (ContainsKey(reply, "HeroPos")) {
    ownPlace = GetSfsInt(reply, "HeroPos");
    // Places count from 0, so a "HeroPos" of 0 is shown as 1.
    mUi["labelHeroTopPos"].text(std::int64_t{ownPlace} + 1);
  }
  if (!ContainsKey(reply, "List")) return;

  auto players = GetSfsObjects(reply, "List");
  if (players.size() > kMostRanks) players.resize(kMostRanks);
  const Ui list = mUi["svScore"].clearChildren().bounce();
  if (players.empty()) addEmptyCard(list, user());
  list.innerHeight((kRowHeight + RankRow::kGap) * static_cast<float>(players.size()));
  for (int place = 0; const auto& player : players) {
    // A player placed below the rows that are built sees the place in the label, but no
    // highlighted row.
    fillRow(RankRow(list, place, kRowHeight), player, place == ownPlace);
    ++place;
  }
}

}  // namespace velk
