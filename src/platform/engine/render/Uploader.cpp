#include "platform/engine/render/Uploader.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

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
  std::future<Image> decoding;
  std::weak_ptr<std::vector<unsigned>> discarded;
  bool opaque = false;
  bool hasMipmaps = false;
  bool usesMipmaps = false;
};

namespace {

// Work is counted in pixels sent to the card. A frame may overdraw its allowance by one picture.
constexpr float kAllowance = 256 * 1024;
constexpr float kDecodingCost = 12;
constexpr float kFileCost = 24 * 1024;
// Up to this a picture is not worth a frame's wait: a button must not blink when it is first pressed.
constexpr float kSmallPicture = 160 * 128;

float pixelsOf(const Texture& texture) { return texture.size().width * texture.size().height; }

bool isDone(const std::future<Image>& decoding) {
  return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Uploader::Uploader() : mCanMipmap(SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {}

void Uploader::beginFrame() {
  glDeleteTextures(static_cast<GLsizei>(mDiscarded->size()), mDiscarded->data());
  mDiscarded->clear();
  mAllowance = kAllowance;
}

void Uploader::require(const Texture& texture) {
  GpuTexture& gpu = copyOf(texture);
  const auto [top, bottom] = std::exchange(texture.mEditedRows, {});
  if (gpu.name) {
    if (top == bottom) return;
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    const Image& image = texture.mImage;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE, image.at(0, top));
  } else if (texture.path().empty()) {
    upload(gpu, texture.mImage);
  } else if (gpu.decoding.valid()) {
    upload(gpu, gpu.decoding.get());
  } else {
    mAllowance -= kFileCost + pixelsOf(texture) * kDecodingCost;
    upload(gpu, Decoder::decodeNow(texture.path()));
  }
}

bool Uploader::request(const Texture& texture) {
  GpuTexture& gpu = copyOf(texture);
  if (!gpu.name && !texture.path().empty()) {
    const bool atHand = gpu.decoding.valid() ? isDone(gpu.decoding) : pixelsOf(texture) <= kSmallPicture;
    if (!atHand || mAllowance <= 0) {
      if (!gpu.decoding.valid()) gpu.decoding = mDecoder.decodeLater(texture.path());
      return false;
    }
  }
  require(texture);
  return true;
}

bool Uploader::prefetch() {
  std::ranges::move(Texture::takePrefetched(), std::back_inserter(mPrefetched));
  std::erase_if(mPrefetched, [this](const auto& wanted) {
    const auto texture = wanted.lock();
    return !texture || texture->empty() || request(*texture);
  });
  return mPrefetched.empty();
}

void Uploader::bind(const Texture& texture, bool minified) const {
  GpuTexture& gpu = *texture.mGpu;
  glBindTexture(GL_TEXTURE_2D, gpu.name);

  // Only pictures from files, which never change, get mipmaps, and only once they are drawn small.
  const bool useMipmaps = minified && mCanMipmap && !texture.path().empty();
  if (useMipmaps && !std::exchange(gpu.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
  if (useMipmaps != std::exchange(gpu.usesMipmaps, useMipmaps)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, useMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
}

bool Uploader::isOpaque(const Texture& texture) { return texture.mGpu->opaque; }

unsigned Uploader::nameOf(const Texture& texture) { return texture.mGpu->name; }

GpuTexture& Uploader::copyOf(const Texture& texture) {
  if (!texture.mGpu || texture.mGpu->discarded.expired()) {
    texture.mGpu = std::make_shared<GpuTexture>();
    texture.mGpu->discarded = mDiscarded;
  }
  return *texture.mGpu;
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
