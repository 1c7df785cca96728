/*
 * Places signs, digits and count labels by measuring the widgets first, and animates the marker of
 * a change, which removes itself when done.
 */
#include "core/ui/Counts.h"

#include "core/model/GameTables.h"
#include "platform/engine/actions/Actions.h"

namespace velk {

void addFigure(const Ui& parent, Vec2 centre, const Ui& sign, const Ui& digits) {
  constexpr int kZ = 4;
  const float signWidth = sign.width() * sign.scale().x;
  // Scaled widths count: a sign of 40 at scale 0.5 and digits of 60 at scale 1, centred on 100,
  // start at 60 and 80.
  const float left = centre.x - (signWidth + digits.width() * digits.scale().x) / 2;
  parent.add(sign, kZ).anchor(0, 0.5f).position(left, centre.y);
  parent.add(digits, kZ).anchor(0, 0.5f).position(left + signWidth, centre.y);
}

Ui addCount(const Ui& image, int count, const CountStyle& style) {
  // In an image of 100 by 100 with an inset of 4 by 4 this is (96, 4); the label's right end is
  // anchored there, so longer numbers grow leftwards.
  const Vec2 corner = image.center() + Vec2(image.width() / 2 - style.inset.x, style.inset.y - image.height() / 2);
  const Ui label = Ui::makeLabel(std::to_string(count), style.fontSize).name("labelCount");
  label.outline(style.outline).anchor(1, 0).fitWidth(image.width() - style.inset.x).position(corner).addTo(image);
  return image;
}

Ui makePriceTag(int item, int amount) {
  return addCount(Ui::makeImage(GameTables::GetItemImgPath(item)), amount, {22, {4, 4}, kBrownOutline});
}

Action riseAndFade(float staySeconds) {
  // Used at both ends, so the whole rise is 40.
  const Action rise = act::moveBy(0.2f, {0, 20});
  return act::sequence(act::together(act::fadeIn(0.2f), rise), act::delay(staySeconds),
                       act::together(act::fadeOut(0.2f), rise), act::removeSelf());
}

void showChangeMarker(const Ui& widget, Vec2 position, float signX, float gap, int amount) {
  // Starts transparent, as riseAndFade begins by fading in.
  const Ui marker = Ui::makePanel().position(position).cascadeOpacity().opacity(0).addTo(widget);
  marker.add(Ui::makeImage("img/ui_599.png")).x(signX);
  marker.add(Ui::makeDigits(amount, "img/ui_596.png", {24, 32})).anchor(0, 0.5f).x(signX + gap);
  marker.run(riseAndFade(2));
}

}  // namespace velk
