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
  const auto count = static_cast<int>(
      std::min({GameTools::GetSfsIntArray(reply, "Id").size(), names.size(), levels.size(), gains.size()}));

  const Ui list = mRankLayout["svList"].clearChildren();
  list.innerSize({list.width(), (kRowHeight + RankRow::kGap) * count});
  for (int i = 0; i < count; ++i) {
    const RankRow row(list, i, kRowHeight);
    row.write(names[i], kFontSize, 90).fitWidth(125);
    row.write(std::to_string(levels[i]), kFontSize, 240).anchor(0.5f, 0.5f);
    row.write(std::to_string(gains[i]), kFontSize, 300);
  }
}

}  // namespace velk
