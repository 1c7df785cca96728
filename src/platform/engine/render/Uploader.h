// Brings textures to the graphics card, at once or a few in each frame. It needs a current context.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/render/Decoder.h"

namespace velk {

class Uploader {
 public:
  // Frees the textures that have gone, and renews the allowance. A frame that is busy already gets less.
  void beginFrame(bool busy);
  // Brings the card's copy up to date, whatever that takes. A picture drawn minified gets a half-size copy.
  void require(const Texture& texture, bool minified = false);
  // The same as far as the allowance goes. False if there is nothing to draw with yet.
  bool request(const Texture& texture, bool minified = false);
  // Spends what is left of the allowance on the textures that were asked for ahead of their use.
  void prefetch();
  // Whether this frame has put anything off.
  bool isBehind() const { return mBehind; }

  // Of a texture that has arrived.
  static unsigned nameOf(const Texture& texture, bool minified = false);
  static bool isOpaque(const Texture& texture);

 private:
  const std::shared_ptr<GpuTexture>& copyOf(const Texture& texture, bool half);
  void fetch(const Texture& texture, bool half);
  bool fetchIfAffordable(const Texture& texture, bool half);
  // Takes the pictures that have not been shown for longest off the card; they are decoded again when next drawn.
  void makeRoom(std::size_t bytes);
  void sendEdits(const Texture& texture);
  void upload(GpuTexture& gpu, const Image& image);

  Decoder mDecoder;
  std::uint64_t mFrame = 0;
  std::uint64_t mLastUpload = 0;
  float mAllowance = 0;
  bool mBehind = false;
  std::vector<std::weak_ptr<const Texture>> mPrefetched;
  // The copies that came from files.
  std::vector<std::weak_ptr<GpuTexture>> mPictures;
  // The GL names of textures that have gone since the last frame.
  std::shared_ptr<std::vector<unsigned>> mDiscarded = std::make_shared<std::vector<unsigned>>();
};

}  // namespace velk
