#include "platform/engine/render/Uploader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "platform/engine/render/Heap.h"

namespace velk {

// A texture may die when no context is current, or after its renderer, so it only reports its name.
struct GpuTexture {
  ~GpuTexture() {
    if (const auto list = discarded.lock(); list && name) list->push_back(name);
  }

  // Zero until the pixels have arrived, and again once they have had to make room.
  GLuint name = 0;
  std::size_t bytes = 0;
  std::uint64_t lastWanted = 0;
  // Asked for ahead of its use, so it does not make room however long it waits.
  bool reserved = false;
  std::future<Decoder::Result> decoding;
  std::weak_ptr<std::vector<unsigned>> discarded;
  bool opaque = false;
  // In place of mipmaps, which a software renderer takes a tenth of a second to start making.
  std::shared_ptr<GpuTexture> half;
};

namespace {

// Work is counted in pixels sent to the card. The allowance covers decoding a button on the spot, so that it does not
// blink when it is first pressed.
constexpr float kAllowance = 256 * 1024;
constexpr float kBusyAllowance = kAllowance / 4;
constexpr float kDecodingCost = 12;
constexpr float kFileCost = 24 * 1024;
// Closed panels and covered screens hold on to their textures. This is room for the fullest screen and some to spare.
constexpr std::size_t kPictureBytesKept = 28 << 20;
// Icons and buttons stay: they would free little, and come back by the dozen.
constexpr std::size_t kIconBytes = 64 << 10;
constexpr int kQuietFrames = 10;

float pixelsOf(const Texture& texture) { return texture.size().width * texture.size().height; }

float costToDecode(const Texture& texture) { return kFileCost + pixelsOf(texture) * kDecodingCost; }

bool isDone(const auto& decoding) { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace

void Uploader::beginFrame(bool busy) {
  glDeleteTextures(static_cast<GLsizei>(mDiscarded->size()), mDiscarded->data());
  mDiscarded->clear();
  // Once new pictures have stopped coming, the heap is made ready for the next lot.
  if (mFrame == mLastUpload + kQuietFrames) mDecoder.prepareRoom();
  mAllowance = busy ? kBusyAllowance : kAllowance;
  mBehind = false;
  ++mFrame;
}

void Uploader::require(const Texture& texture, bool minified) {
  if (texture.path().empty()) return sendEdits(texture);
  fetch(texture, minified);
}

bool Uploader::request(const Texture& texture, bool minified) {
  if (texture.path().empty()) {
    sendEdits(texture);
    return true;
  }
  // The copy in the other size stands in meanwhile.
  return fetchIfAffordable(texture, minified) || copyOf(texture, !minified)->name;
}

void Uploader::prefetch() {
  std::ranges::move(Texture::takePrefetched(), std::back_inserter(mPrefetched));
  std::erase_if(mPrefetched, [this](const auto& wanted) {
    const auto texture = wanted.lock();
    if (!texture || texture->empty()) return true;
    copyOf(*texture, false)->reserved = true;
    return fetchIfAffordable(*texture, false);
  });
}

unsigned Uploader::nameOf(const Texture& texture, bool minified) {
  const GpuTexture& full = *texture.mGpu;
  const GLuint half = full.half ? full.half->name : 0;
  return (minified && half) || !full.name ? half : full.name;
}

bool Uploader::isOpaque(const Texture& texture) { return texture.mGpu->opaque; }

const std::shared_ptr<GpuTexture>& Uploader::copyOf(const Texture& texture, bool half) {
  auto& full = texture.mGpu;
  if (!full || full->discarded.expired()) {
    full = std::make_shared<GpuTexture>();
    full->discarded = mDiscarded;
  }
  if (half && !full->half) {
    full->half = std::make_shared<GpuTexture>();
    full->half->discarded = mDiscarded;
  }
  const auto& copy = half ? full->half : full;
  copy->lastWanted = mFrame;
  return copy;
}

void Uploader::fetch(const Texture& texture, bool half) {
  const auto& gpu = copyOf(texture, half);
  if (gpu->name) return;
  gpu->bytes = static_cast<std::size_t>(pixelsOf(texture)) * (half ? 1 : 4);
  makeRoom(gpu->bytes);
  if (gpu->bytes > Heap::kLargestBlock) Heap::giveBack();
  mPictures.push_back(gpu);
  if (gpu->decoding.valid()) {
    const Image image = gpu->decoding.get().image;
    return upload(*gpu, image);
  }
  mAllowance -= costToDecode(texture);
  upload(*gpu, Decoder::decodeNow(texture.path(), half));
}

bool Uploader::fetchIfAffordable(const Texture& texture, bool half) {
  GpuTexture& gpu = *copyOf(texture, half);
  if (gpu.name) return true;
  // A picture beyond the allowance may still be the frame's first, or it would wait for all the text.
  const bool affordable = gpu.decoding.valid()
                              ? isDone(gpu.decoding) && (pixelsOf(texture) <= mAllowance || mLastUpload != mFrame)
                              : costToDecode(texture) <= mAllowance;
  if (affordable) {
    fetch(texture, half);
  } else if (!gpu.decoding.valid()) {
    gpu.decoding = mDecoder.decodeLater(texture.path(), half);
  }
  mBehind |= !affordable;
  return affordable;
}

void Uploader::makeRoom(std::size_t bytes) {
  std::erase_if(mPictures, [](const auto& picture) { return picture.expired() || !picture.lock()->name; });
  for (const auto& picture : mPictures) bytes += picture.lock()->bytes;
  if (bytes <= kPictureBytesKept) return;

  std::ranges::sort(mPictures, {}, [](const auto& picture) { return picture.lock()->lastWanted; });
  for (const auto& picture : mPictures) {
    GpuTexture& gpu = *picture.lock();
    // What the last frame showed, this one may yet ask for.
    if (bytes <= kPictureBytesKept || gpu.lastWanted + 1 >= mFrame) return;
    if (gpu.reserved || gpu.bytes < kIconBytes) continue;
    glDeleteTextures(1, &gpu.name);
    gpu.name = 0;
    bytes -= gpu.bytes;
  }
}

void Uploader::sendEdits(const Texture& texture) {
  GpuTexture& gpu = *copyOf(texture, false);
  const Image& image = texture.mImage;
  const auto [first, end] = std::exchange(texture.mEditedRows, {});
  if (!gpu.name) return upload(gpu, image);
  if (first == end) return;
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, image.at(0, first));
}

void Uploader::upload(GpuTexture& gpu, const Image& image) {
  mAllowance -= static_cast<float>(image.width * image.height);
  mLastUpload = mFrame;
  gpu.opaque = image.opaque;
  glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
}

}  // namespace velk
