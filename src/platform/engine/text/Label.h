// Nodes that show text: in a font, or from a strip of pictures.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/text/Text.h"

namespace velk {

// Anchored at its centre; the node's colour is the text's.
class Label : public Node {
 public:
  static std::shared_ptr<Label> create(std::string_view text, float fontSize, std::string_view font = "");
  static std::shared_ptr<Label> create(std::string_view text, const TextStyle& style);

  const std::string& text() const { return mString; }
  Label& setText(std::string_view text);
  Label& setStyle(const TextStyle& style);
  Label& setFontSize(float size);

 protected:
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  Label& layOut();

  std::string mString;
  TextStyle mStyle;
  Text mText;
};

// A picture cut into equal cells that stand for consecutive characters.
struct GlyphStrip {
  std::shared_ptr<Texture> texture;
  Size cell;
  char first = '0';

  Size measure(std::string_view text) const;
  // A character that the strip lacks leaves its cell blank.
  void draw(DrawList& list, const DrawState& state, std::string_view text, Vec2 origin = {}) const;
};

// Anchored at its bottom left corner.
class AtlasLabel : public Node {
 public:
  static std::shared_ptr<AtlasLabel> create(std::string_view text, std::string_view path, Size cell, char first = '0');

  const std::string& text() const { return mString; }
  AtlasLabel& setText(std::string_view text);

 protected:
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  std::string mString;
  GlyphStrip mStrip;
};

}  // namespace velk
