/*
 * Lays out one ranking row, placed from the top of the list by its number, with a medal or that
 * number at its left.
 */
#include "core/ui/RankRow.h"

#include <fmt/core.h>

#include <string>

namespace velk {
namespace {

constexpr Color kInk{143, 85, 17};
constexpr std::string_view kMedals[] = {"img/ui_429.png", "img/ui_430.png", "img/ui_431.png"};

}  // namespace

RankRow::RankRow(const Ui& list, int place, float height)
    : mRow(list.add(Ui::makePanel().picture("img/ui_428.png").slice({9, 9, 2, 2}).size(list.width(), height))) {
  mRow.name(fmt::format("paneRank{}", place));
  // Heights count from the bottom: in an inner height of 500, rows of 60 stand at 440, 376 and
  // 312.
  mRow.position(0, list.inner().height() - height - (height + kGap) * static_cast<float>(place));
  // Places 0 to 2 get medals; place 3 is written as "4".
  if (place < std::ssize(kMedals)) {
    const Ui medal = mRow.add(Ui::makeImage(kMedals[place]));
    medal.position(8 + medal.width() / 2, height / 2);
  } else {
    write(std::to_string(place + 1), 26, 20);
  }
}

Ui RankRow::write(std::string_view text, float fontSize, float x) const {
  return mRow.add(Ui::makeLabel(text, fontSize, kInk)).anchor(0, 0.5f).position(x, mRow.height() / 2);
}

}  // namespace velk
