/*
 * Opens an empty panel, asks the server for the ranks and fills the rows when SetMongenRank brings
 * the reply. mRankLayout tells whether the panel is open: a reply that comes after closing is
 * dropped, and opening again removes the earlier panel first.
 */
#include "battle/view/result/RankList.h"

#include <algorithm>

#include "core/Sounds.h"
#include "core/model/ServerData.h"
#include "core/ui/RankRow.h"
#include "net/BrevaneServer.h"

namespace velk {
namespace {

constexpr float kRowHeight = 40;
constexpr float kFontSize = 24;
constexpr float kNameLeft = 90;
constexpr float kNameWidth = 125;
// The level is centred under its heading and kept off the name.
constexpr float kLevelMiddle = 240;
// The name ends at 90 + 125 = 215, which leaves 25 up to the middle at 240. Twice that, less a
// margin of 8, gives 42.
constexpr float kLevelWidth = 2 * (kLevelMiddle - kNameLeft - kNameWidth) - 8;
constexpr float kGainLeft = 300;
// The rankings panel of the hub shows as many.
constexpr std::size_t kMostRanks = 100;

}  // namespace

void RankList::menuPressFightRank(const Ui& parent) {
  playClick();
  BrevaneServer::getSingleton().sendGetFbMongenRank();
  mRankLayout.remove();
  mRankLayout = Ui::load("ui/uiFightRank/uiFightRank.json").addTo(parent);
  mRankLayout["paneRankCover"].onClick([this] { menuPressFightRankClose(); });
  mRankLayout["btnClose"].pressEffect().onClick([this] { menuPressFightRankClose(); });
}

void RankList::menuPressFightRankClose() {
  mRankLayout.remove();
  mRankLayout = {};
}

void RankList::SetMongenRank(const NetObjectPtr& reply) {
  if (!mRankLayout) return;
  const StringArray names = GameTools::GetSfsStringArray(reply, "Name");
  const IntArray levels = GameTools::GetSfsIntArray(reply, "Lv");
  const IntArray gains = GameTools::GetSfsIntArray(reply, "AddTeamExp");
  // The arrays come separately and may differ in length. The shortest sets the count, so that each
  // index below is valid in all of them.
  const auto count = static_cast<int>(
      std::min({GameTools::GetSfsIntArray(reply, "Id").size(), names.size(), levels.size(), gains.size(), kMostRanks}));

  // Cleared first, so a second reply replaces the rows instead of adding to them.
  const Ui list = mRankLayout["svList"].clearChildren();
  list.innerSize({list.width(), (kRowHeight + RankRow::kGap) * count});
  for (int i = 0; i < count; ++i) {
    const RankRow row(list, i, kRowHeight);
    row.write(names[i], kFontSize, kNameLeft).fitWidth(kNameWidth);
    row.write(std::to_string(levels[i]), kFontSize, kLevelMiddle).anchor(0.5f, 0.5f).fitWidth(kLevelWidth);
    row.write(std::to_string(gains[i]), kFontSize, kGainLeft).fitWidth(row.width() - kGainLeft - 8);
  }
}

}  // namespace velk
