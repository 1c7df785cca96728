#include "battle/view/result/RankList.h"

#include <algorithm>

#include "core/Sounds.h"
#include "core/model/ServerData.h"
#include "net/BrevaneServer.h"

namespace velk {
namespace {

constexpr float kRowHeight = 40;
constexpr float kRowPitch = 44;
constexpr Color kInk{143, 85, 17};
constexpr const char* kMedals[] = {"img/ui_429.png", "img/ui_430.png", "img/ui_431.png"};

Ui addText(const Ui& row, const std::string& text, float x, float anchorX, float size = 24) {
  return row.add(Ui::makeLabel(text, size, kInk)).anchor(anchorX, 0.5f).position(x, kRowHeight / 2);
}

void addPlace(const Ui& row, int index) {
  if (index >= std::ssize(kMedals)) {
    addText(row, std::to_string(index + 1), 20, 0, 26);
    return;
  }
  const Ui medal = row.add(Ui::makeImage(kMedals[index]));
  medal.position(8 + medal.width() / 2, kRowHeight / 2);
}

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
  list.innerSize({list.width(), kRowPitch * count});
  for (int i = 0; i < count; ++i) {
    const Ui row =
        list.add(Ui::makePanel().picture("img/ui_428.png").slice({9, 9, 2, 2}).size(list.width(), kRowHeight));
    row.position(0, list.inner().height() - kRowHeight - kRowPitch * i);
    addPlace(row, i);
    addText(row, names[i], 90, 0).fitWidth(125);
    addText(row, std::to_string(levels[i]), 240, 0.5f);
    addText(row, std::to_string(gains[i]), 300, 0);
  }
}

}  // namespace velk
