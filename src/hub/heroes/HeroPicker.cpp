/*
 * Builds a popup list of heroes over the given overlay and reports the id of the row that is
 * tapped. Each call clears the overlay and builds the rows anew. A candidate with an owner gets
 * the owner's name and level at the right of the row.
 */
#include "hub/heroes/HeroPicker.h"

#include "core/ui/ListPopup.h"
#include "hub/heroes/HeroViews.h"

namespace velk {
namespace {

constexpr std::string_view kRowPicture = "img/ui_532.png";
constexpr Color kOwnerColour{160, 28, 18};

Ui makeRow(const Candidate& candidate) {
  const CNpc& hero = candidate.hero;
  const Ui row = Ui::makePanel().picture(kRowPicture).size(Ui::pictureSize(kRowPicture)).touch(true);
  const float right = row.width() - 24;
  const Ui name = addHeroSummary(row, hero, {60, row.height() / 2}, right);
  if (candidate.owner.empty()) return row;

  // The two names share a line.
  const float left = name.x();
  const float top = name.y();
  // Each name gets half the width less 4, which leaves a gap of 8: from 100 to 500 each may take
  // 196.
  const float room = (right - left) / 2 - 4;
  name.atMost(room);
  row.add(Ui::makeLabel(candidate.owner, 28, kOwnerColour)).anchor(1, 1).atMost(room).position(right, top);
  row.add(Ui::makeLabel(fmt::format("Lv:{}", candidate.ownerLevel), 22, kOwnerColour))
      .anchor(1, 1)
      .atMost(room)
      .position(right, top - 52);
  return row;
}

}  // namespace

void HeroPicker::show(const Ui& overlay, const std::vector<Candidate>& candidates) const {
  const Size size = kDesignSize * 0.8f;
  const auto [frame, close, list] = ListPopup(size, title);
  overlay.clearChildren().size(kDesignSize).fill({0, 0, 0, 150}).active(true).add(frame.fill({87, 60, 42}));
  close.name("btnPickerClose").position(size.width, size.height).onClick(onClose);
  if (candidates.empty()) frame.add(Ui::makeLabel(emptyText, 28)).position(frame.center());

  const float pitch = Ui::pictureSize(kRowPicture).height + 10;
  list.innerHeight(pitch * static_cast<float>(candidates.size()));
  for (int k = 0; const Candidate& candidate : candidates) {
    const Ui row = list.add(makeRow(candidate)).name(fmt::format("panePick{}", k++));
    // k has already been raised, so the first row lies one pitch below the top. With a pitch of
    // 100 and an inner height of 300, three rows stand at 200, 100 and 0.
    row.position(0, list.inner().height() - static_cast<float>(k) * pitch);
    // The callback and the id are copied, so a tap needs neither the picker nor the candidate list
    // to be still there.
    row.onClick([onChosen = onChosen, id = candidate.hero.GetAtt(NPC_ATT_HERO_ID)] { onChosen(id); });
  }
}

}  // namespace velk
