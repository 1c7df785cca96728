// A widget's picture and the way in which it covers the widget's box.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/render/Texture.h"

namespace velk {

class DrawList;
struct DrawState;

struct Skin {
  std::shared_ptr<Texture> texture;
  // With caps the picture is a nine-slice.
  std::optional<Insets> caps;
  bool keepsShape = false;
  bool flipX = false;

  // Null for an empty path.
  static std::shared_ptr<Texture> load(std::string_view path);

  Size size() const { return texture ? texture->size() : Size(); }
  void draw(DrawList& list, const Rect& box, const DrawState& state) const;
  // Draws another picture in the same way.
  void draw(const Texture* picture, DrawList& list, Rect box, DrawState state) const;
};

}  // namespace velk
