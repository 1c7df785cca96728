/*
 * Draws a texture either at the picture's own size, mirrored if asked, or stretched over the
 * node's bounds with its caps kept whole; without a texture neither kind draws anything.
 */
#include "platform/engine/scene/Sprite.h"

#include "platform/engine/render/DrawList.h"

namespace velk {

std::shared_ptr<Sprite> Sprite::create(std::string_view path) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setTexture(Texture::load(path));
  return sprite;
}

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite& Sprite::setTexture(std::shared_ptr<Texture> texture) {
  mTexture = std::move(texture);
  // The anchor is a fraction of this size, so the sprite stays centred on its position when the
  // new picture is larger or smaller.
  setContentSize(mTexture ? mTexture->size() : Size());
  return *this;
}

Sprite& Sprite::setFlipX(bool flip) {
  mFlipX = flip;
  return *this;
}

void Sprite::draw(DrawList& list, const DrawState& state) const {
  if (!mTexture) return;
  const auto [width, height] = mTexture->size();
  // Mirroring starts at the right edge and runs back: a picture 100 wide gives x 100 and width
  // -100, covering the same span.
  const Rect target(mFlipX ? width : 0, 0, mFlipX ? -width : width, height);
  list.quad(*mTexture, mTexture->bounds(), target, state);
}

std::shared_ptr<NineSlice> NineSlice::create(std::string_view path, std::optional<Insets> caps) {
  auto slice = std::make_shared<NineSlice>();
  slice->mTexture = Texture::load(path);
  slice->mCaps = caps.value_or(capsAround({}, slice->mTexture->size()));
  slice->setAnchor({0.5f, 0.5f}).setContentSize(slice->mTexture->size());
  return slice;
}

Insets NineSlice::capsAround(const Rect& middle, Size picture) {
  // A picture of 90 by 60 gets 30, 20, 30 and 20.
  if (middle.empty()) return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
  return {middle.x, middle.y, picture.width - middle.right(), picture.height - middle.top()};
}

void NineSlice::draw(DrawList& list, const DrawState& state) const {
  if (mTexture) list.nineSlice(*mTexture, mCaps, localBounds(), state);
}

}  // namespace velk
