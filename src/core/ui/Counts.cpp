#include "core/ui/Counts.h"

#include "core/model/GameTables.h"
#include "platform/engine/actions/Actions.h"

namespace velk {

Ui addCount(const Ui& image, int count, const CountStyle& style) {
  const Vec2 corner = image.center() + Vec2(image.width() / 2 - style.inset.x, style.inset.y - image.height() / 2);
  const Ui label = Ui::makeLabel(std::to_string(count), style.fontSize).name("labelCount");
  label.outline(style.outline).anchor(1, 0).position(corner).addTo(image);
  return image;
}

Ui makePriceTag(int item, int amount) {
  return addCount(Ui::makeImage(GameTables::GetItemImgPath(item)), amount, {22, {4, 4}, {138, 91, 52}});
}

void showChangeMarker(const Ui& widget, Vec2 position, float signX, float gap, int amount) {
  const Ui marker = Ui::makePanel().position(position).cascadeOpacity().opacity(0).addTo(widget);
  marker.add(Ui::makeImage("img/ui_599.png")).x(signX);
  marker.add(Ui::makeDigits(amount, "img/ui_596.png", {24, 32})).anchor(0, 0.5f).x(signX + gap);
  const Action rise = act::moveBy(0.2f, {0, 20});
  marker.run(act::sequence(act::together(act::fadeIn(0.2f), rise), act::delay(2),
                           act::together(act::fadeOut(0.2f), rise), act::removeSelf()));
}

}  // namespace velk
