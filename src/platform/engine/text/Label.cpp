/*
 * Nodes that put text on the screen. Label hands its string and style to a Text, which it builds
 * anew after a change, and takes that Text's size as its own. AtlasLabel keeps a GlyphStrip, which
 * needs no layout: a character's cell follows from the byte's distance to the strip's first one.
 * Both set their content size when the text changes, not when they are drawn.
 */
#include "platform/engine/text/Label.h"

#include <cmath>

#include "platform/engine/render/DrawList.h"

namespace velk {

std::shared_ptr<Label> Label::create(std::string_view text, float fontSize, std::string_view font) {
  return create(text, TextStyle{.fontSize = fontSize, .font = std::string(font)});
}

std::shared_ptr<Label> Label::create(std::string_view text, const TextStyle& style) {
  auto label = std::make_shared<Label>();
  label->mString = text;
  label->setStyle(style).setAnchor({0.5f, 0.5f});
  return label;
}

Label& Label::setText(std::string_view text) {
  if (text == mString) return *this;
  mString = text;
  return layOut();
}

Label& Label::setStyle(const TextStyle& style) {
  mStyle = style;
  return layOut();
}

Label& Label::setFontSize(float size) {
  mStyle.fontSize = size;
  return layOut();
}

Label& Label::layOut() {
  mText = Text(mString, mStyle);
  setContentSize(mText.size());
  return *this;
}

void Label::draw(DrawList& list, const DrawState& state) const { mText.draw(list, state); }

Size GlyphStrip::measure(std::string_view text) const {
  return {cell.width * static_cast<float>(text.size()), cell.height};
}

void GlyphStrip::draw(DrawList& list, const DrawState& state, std::string_view text, Vec2 origin) const {
  if (!texture || !(cell.width >= 1 && cell.height >= 1)) return;
  const int columns = static_cast<int>(texture->size().width / cell.width);
  // A last row that the picture cuts short still counts, while columns must be whole: 100 by 50
  // with cells of 32 by 32 gives 3 columns and 2 rows.
  const int rows = static_cast<int>(std::ceil(texture->size().height / cell.height));
  for (const char character : text) {
    // The casts keep bytes above 127 from turning negative where char is signed. With '0' first,
    // '7' is cell 7.
    const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(first);
    if (index >= 0 && index < columns * rows) {
      const Vec2 corner(static_cast<float>(index % columns) * cell.width,
                        static_cast<float>(index / columns) * cell.height);
      list.quad(*texture, {corner, cell}, {origin, cell}, state);
    }
    origin.x += cell.width;
  }
}

std::shared_ptr<AtlasLabel> AtlasLabel::create(std::string_view text, std::string_view path, Size cell, char first) {
  auto label = std::make_shared<AtlasLabel>();
  // The strip must be in place before setText, which measures the text by its cells.
  label->mStrip = {Texture::load(path), cell, first};
  label->setText(text);
  return label;
}

AtlasLabel& AtlasLabel::setText(std::string_view text) {
  mString = text;
  setContentSize(mStrip.measure(mString));
  return *this;
}

void AtlasLabel::draw(DrawList& list, const DrawState& state) const { mStrip.draw(list, state, mString); }

}  // namespace velk
