#include "hub/daily/ScorePanel.h"

#include "hub/daily/ListRows.h"

namespace velk {

using namespace GameTools;

namespace {

constexpr float kRowHeight = 50;
constexpr float kRowGap = 4;
constexpr int kNoPlace = 9999;
constexpr float kNameWidth = 175;
constexpr Color kInk{143, 85, 17};
constexpr Color kOwnInk{85, 143, 17};
constexpr std::string_view kMedals[] = {"img/ui_429.png", "img/ui_430.png", "img/ui_431.png"};

Ui addRow(const Ui& list, int place) {
  const Ui row = Ui::makePanel().picture("img/ui_428.png").slice({9, 9, 2, 2}).size(list.width(), kRowHeight);
  list.add(row).name(fmt::format("paneRank{}", place));
  return row.position(0, list.inner().height() - kRowHeight - (kRowHeight + kRowGap) * static_cast<float>(place));
}

void fillRow(const Ui& row, const NetObjectPtr& player, int place, bool isOwn) {
  const auto write = [&row](const std::string& text, float size, int x) {
    return row.add(Ui::makeLabel(text, size, kInk)).anchor(0, 0.5f).position(x, kRowHeight / 2);
  };
  if (place < std::ssize(kMedals)) {
    const Ui medal = row.add(Ui::makeImage(kMedals[place]));
    medal.position(8 + medal.width() / 2, kRowHeight / 2);
  } else {
    write(std::to_string(place + 1), 26, 20);
  }
  const Ui name = write(GetPlatformStr(GetSfsString(player, "Name")), isOwn ? 36 : 28, 100).name("labelRankName");
  name.color(isOwn ? kOwnInk : kInk).fitWidth(kNameWidth).align(Align::Left);
  write(std::to_string(GetSfsInt(player, "Lv")), 28, 300).anchor(0.5f, 0.5f);
  write(std::to_string(GetSfsLong(player, "MaxPkDot")), 28, 395);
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
    mUi["labelHeroTopPos"].text(std::int64_t{ownPlace} + 1);
  }
  if (!ContainsKey(reply, "List")) return;

  const auto players = GetSfsObjects(reply, "List");
  const Ui list = mUi["svScore"].clearChildren().bounce();
  if (players.empty()) addEmptyCard(list, user());
  list.innerHeight((kRowHeight + kRowGap) * static_cast<float>(players.size()));
  for (int place = 0; const auto& player : players) {
    fillRow(addRow(list, place), player, place, place == ownPlace);
    ++place;
  }
}

}  // namespace velk
