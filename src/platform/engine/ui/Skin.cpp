/*
 * Draws a widget's picture over its box, stretched, as a nine-slice or fitted whole, mirrored if
 * asked; caps win over `keepsShape`, and a missing or empty picture draws nothing.
 */
#include "platform/engine/ui/Skin.h"

#include <algorithm>

#include "platform/engine/render/DrawList.h"

namespace velk {

std::shared_ptr<Texture> Skin::load(std::string_view path) { return path.empty() ? nullptr : Texture::load(path); }

void Skin::draw(DrawList& list, const Rect& box, const DrawState& state) const {
  draw(texture.get(), list, box, state);
}

void Skin::draw(const Texture* picture, DrawList& list, Rect box, DrawState state) const {
  if (!picture || picture->empty() || box.empty()) return;
  // Mirrors about the box's middle: with edges at 10 and 30, x becomes 40 - x.
  if (flipX) state.transform = state.transform * Transform::of({2 * box.center().x, 0}, 0, {-1, 1});
  if (caps) return list.nineSlice(*picture, *caps, box, state);
  if (keepsShape) {
    const Size whole = picture->size();
    // A 100 by 50 picture in an 80 by 80 box is drawn 80 by 40, in the middle.
    const Size fitted = whole * std::min(box.width / whole.width, box.height / whole.height);
    box = {box.center() - fitted.center(), fitted};
  }
  list.quad(*picture, picture->bounds(), box, state);
}

}  // namespace velk
