// Nodes that show a picture. Both are anchored at their centre.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/Node.h"

namespace velk {

class Sprite : public Node {
 public:
  // Never null: a missing file is a fault and gives an empty sprite.
  static std::shared_ptr<Sprite> create(std::string_view path);
  Sprite();

  // Also sets the content size to the picture's.
  Sprite& setTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& texture() const { return mTexture; }

  Sprite& setFlipX(bool flip);

 protected:
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  std::shared_ptr<Texture> mTexture;
  bool mFlipX = false;
};

// A picture stretched to its content size with its caps kept whole.
class NineSlice : public Node {
 public:
  // Without caps, each is a third of the picture.
  static std::shared_ptr<NineSlice> create(std::string_view path, std::optional<Insets> caps = {});

  // The caps around a stretchable middle, given in pixels from the picture's top left corner; thirds if it is empty.
  static Insets capsAround(const Rect& middle, Size picture);

 protected:
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  std::shared_ptr<Texture> mTexture;
  Insets mCaps;
};

}  // namespace velk
