/*
 * Assembles the popup's frame, corners, plaque, button and scroll area from the given size, and
 * starts its slide from beyond the right edge of the screen.
 */
#include "core/ui/ListPopup.h"

#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

constexpr std::string_view kCorner = "img/ui_496.png";
constexpr float kMargin = 20;

}  // namespace

ListPopup::ListPopup(Size size, std::string_view titlePicture)
    : frame(Ui::makePanel(size).picture("img/ui_499.png").slice({31, 31, 2, 2}).touch(true)) {
  const Vec2 home = kDesignSize.center() - size.center();
  frame.position(kDesignSize.width + 100, home.y).run(act::moveTo(0.1f, home));
  frame.add(Ui::makeImage(kCorner)).flipX().anchor(0, 1).position(0, size.height);
  frame.add(Ui::makeImage(kCorner)).anchor(1, 1).position(size.width, size.height);

  const Ui plaque = frame.add(Ui::makeImage(titlePicture), 2);
  plaque.position(size.width / 2, size.height - plaque.height() / 2);
  close = frame.add(Ui::makeButton("img/ui_166.png"), 3).pressEffect();
  // With a size of 600 by 400 and a plaque 60 high the list is 560 by 300, which leaves a margin
  // of 20 on each side and below the plaque.
  list = frame.add(Ui::makeScroll({size.width - 2 * kMargin, size.height - plaque.height() - 2 * kMargin}));
  list.bounce().position(kMargin, kMargin);
}

}  // namespace velk
