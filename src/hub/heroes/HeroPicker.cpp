#include "hub/heroes/HeroPicker.h"

#include "hub/heroes/HeroViews.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

constexpr std::string_view kRowPicture = "img/ui_532.png";
constexpr Color kOwnerColour{160, 28, 18};

Ui makeFrame() {
  const Size size{kDesignSize.width * 0.8f, kDesignSize.height * 0.8f};
  const Ui frame = Ui::makePanel().picture("img/ui_499.png").slice({31, 31, 2, 2}).size(size).fill({87, 60, 42});
  const Vec2 home{(kDesignSize.width - size.width) / 2, (kDesignSize.height - size.height) / 2};
  frame.position(kDesignSize.width + 100, home.y).run(act::moveTo(0.1f, home));
  frame.add(Ui::makeImage("img/ui_496.png")).anchor(1, 1).position(size.width, size.height);
  frame.add(Ui::makeImage("img/ui_496.png")).flipX().anchor(0, 1).position(0, size.height);
  return frame;
}

Ui makeRow(const Candidate& candidate) {
  const CNpc& hero = candidate.hero;
  const Ui row = Ui::makePanel().picture(kRowPicture).size(Ui::pictureSize(kRowPicture)).touch(true);
  const Ui name = addHeroSummary(row, hero, {60, row.height() / 2});
  if (candidate.owner.empty()) return row;

  // The two names share a line.
  const float left = name.x();
  const float top = name.y();
  const float right = row.width() - 24;
  const auto shrink = [room = (right - left) / 2 - 4](const Ui& label) {
    if (label.width() > room) label.fitWidth(room);
  };
  shrink(name);
  shrink(row.add(Ui::makeLabel(candidate.owner, 28, kOwnerColour)).anchor(1, 1).position(right, top));
  row.add(Ui::makeLabel(fmt::format("Lv:{}", candidate.ownerLevel), 22, kOwnerColour))
      .anchor(1, 1)
      .position(right, top - 52);
  return row;
}

}  // namespace

void HeroPicker::show(const Ui& overlay, const std::vector<Candidate>& candidates) const {
  const Ui frame = overlay.clearChildren().size(kDesignSize).fill({0, 0, 0, 150}).active(true).add(makeFrame());
  const auto [width, height] = frame.size();
  const Ui plaque = frame.add(Ui::makeImage(title), 2, 2);
  plaque.position(width / 2, height - plaque.height() / 2);
  frame.add(Ui::makeButton("img/ui_166.png"), 3, 3)
      .name("btnPickerClose")
      .position(width, height)
      .pressEffect()
      .onClick(onClose);
  if (candidates.empty()) frame.add(Ui::makeLabel(emptyText, 28)).position(frame.center());

  const Ui list = frame.add(Ui::makeScroll({width - 40, height - plaque.height() - 40})).bounce().position(20, 20);
  const float pitch = Ui::pictureSize(kRowPicture).height + 10;
  list.innerHeight(pitch * static_cast<float>(candidates.size()));
  for (int k = 0; const Candidate& candidate : candidates) {
    const Ui row = list.add(makeRow(candidate)).name(fmt::format("panePick{}", k++));
    row.position(0, list.inner().height() - static_cast<float>(k) * pitch);
    row.onClick([onChosen = onChosen, id = candidate.hero.GetAtt(NPC_ATT_HERO_ID)] { onChosen(id); });
  }
}

}  // namespace velk
