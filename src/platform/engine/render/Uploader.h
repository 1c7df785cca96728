// Brings textures to the graphics card, at once or a few in each frame. It needs a current context.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/render/Decoder.h"

namespace velk {

class Uploader {
 public:
  Uploader();

  // Frees the textures that have gone, and renews the frame's allowance.
  void beginFrame();
  // Brings the card's copy up to date, whatever that takes.
  void require(const Texture& texture);
  // The same as far as the allowance goes. False if the texture has yet to arrive.
  bool request(const Texture& texture);
  // Spends what is left of the allowance on the textures that were asked for ahead of their use. False while some have
  // yet to arrive.
  bool prefetch();

  // Of a texture that has arrived.
  void bind(const Texture& texture, bool minified) const;
  static bool isOpaque(const Texture& texture);
  static unsigned nameOf(const Texture& texture);

 private:
  GpuTexture& copyOf(const Texture& texture);
  void upload(GpuTexture& gpu, const Image& image);

  Decoder mDecoder;
  const bool mCanMipmap;
  float mAllowance = 0;
  std::vector<std::weak_ptr<const Texture>> mPrefetched;
  // The GL names of textures that have gone since the last frame.
  std::shared_ptr<std::vector<unsigned>> mDiscarded = std::make_shared<std::vector<unsigned>>();
};

}  // namespace velk
