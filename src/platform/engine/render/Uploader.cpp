#include "platform/engine/render/Uploader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace velk {

// A texture may die when no context is current, or after its renderer, so it only reports its name.
struct GpuTexture {
  ~GpuTexture() {
    if (const auto list = discarded.lock(); list && name) list->push_back(name);
  }

  // Zero until the pixels have arrived.
  GLuint name = 0;
  std::future<Decoder::Result> decoding;
  std::weak_ptr<std::vector<unsigned>> discarded;
  bool opaque = false;
  // In place of mipmaps, which a software renderer takes a tenth of a second to start making.
  std::unique_ptr<GpuTexture> half;
};

namespace {

// Work is counted in pixels sent to the card. The allowance covers decoding a button on the spot, so that it does not
// blink when it is first pressed.
constexpr float kAllowance = 256 * 1024;
constexpr float kBusyAllowance = kAllowance / 4;
constexpr float kDecodingCost = 12;
constexpr float kFileCost = 24 * 1024;

float pixelsOf(const Texture& texture) { return texture.size().width * texture.size().height; }

float costToDecode(const Texture& texture) { return kFileCost + pixelsOf(texture) * kDecodingCost; }

bool isDone(const auto& decoding) { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace

void Uploader::beginFrame(bool busy) {
  glDeleteTextures(static_cast<GLsizei>(mDiscarded->size()), mDiscarded->data());
  mDiscarded->clear();
  mAllowance = busy ? kBusyAllowance : kAllowance;
  mBehind = false;
}

void Uploader::require(const Texture& texture, bool minified) {
  if (texture.path().empty()) return sendEdits(texture);
  fetch(texture, false);
  if (minified) fetch(texture, true);
}

bool Uploader::request(const Texture& texture, bool minified) {
  if (texture.path().empty()) {
    sendEdits(texture);
    return true;
  }
  if (!fetchIfAffordable(texture, false)) return false;
  if (minified) fetchIfAffordable(texture, true);
  return true;
}

void Uploader::prefetch() {
  std::ranges::move(Texture::takePrefetched(), std::back_inserter(mPrefetched));
  std::erase_if(mPrefetched, [this](const auto& wanted) {
    const auto texture = wanted.lock();
    return !texture || texture->empty() || request(*texture);
  });
}

unsigned Uploader::nameOf(const Texture& texture, bool minified) {
  const GpuTexture& gpu = *texture.mGpu;
  return minified && gpu.half && gpu.half->name ? gpu.half->name : gpu.name;
}

bool Uploader::isOpaque(const Texture& texture) { return texture.mGpu->opaque; }

GpuTexture& Uploader::copyOf(const Texture& texture, bool half) {
  auto& full = texture.mGpu;
  if (!full || full->discarded.expired()) full = std::make_shared<GpuTexture>();
  if (half && !full->half) full->half = std::make_unique<GpuTexture>();
  GpuTexture& copy = half ? *full->half : *full;
  if (!copy.name) copy.discarded = mDiscarded;
  return copy;
}

void Uploader::fetch(const Texture& texture, bool half) {
  GpuTexture& gpu = copyOf(texture, half);
  if (gpu.name) return;
  if (gpu.decoding.valid()) {
    const Image image = gpu.decoding.get().image;
    return upload(gpu, image);
  }
  mAllowance -= costToDecode(texture);
  upload(gpu, Decoder::decodeNow(texture.path(), half));
}

bool Uploader::fetchIfAffordable(const Texture& texture, bool half) {
  GpuTexture& gpu = copyOf(texture, half);
  if (gpu.name) return true;
  // A picture beyond any allowance gets a frame to itself.
  const bool affordable = gpu.decoding.valid()
                              ? isDone(gpu.decoding) && std::min(pixelsOf(texture), kAllowance) <= mAllowance
                              : costToDecode(texture) <= mAllowance;
  if (affordable) {
    fetch(texture, half);
  } else if (!gpu.decoding.valid()) {
    gpu.decoding = mDecoder.decodeLater(texture.path(), half);
  }
  mBehind |= !affordable;
  return affordable;
}

void Uploader::sendEdits(const Texture& texture) {
  GpuTexture& gpu = copyOf(texture, false);
  const Image& image = texture.mImage;
  const auto [first, end] = std::exchange(texture.mEditedRows, {});
  if (!gpu.name) return upload(gpu, image);
  if (first == end) return;
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, image.at(0, first));
}

void Uploader::upload(GpuTexture& gpu, const Image& image) {
  mAllowance -= static_cast<float>(image.width * image.height);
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
