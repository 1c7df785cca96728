#include "platform/engine/render/Texture.h"

#include <utility>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/files/Cache.h"
#include "platform/engine/render/Pixels.h"

namespace velk {
namespace {

Cache<Texture>& cache() {
  static Cache<Texture> textures;
  return textures;
}

Size measure(std::string_view path) {
  const auto file = Assets::fullPath(path);
  if (const auto size = file ? Pixels::measure(*file) : std::nullopt) return *size;
  Log::fault("{} image: {}", Assets::exists(path) ? "Malformed" : "Missing", path);
  return {};
}

}  // namespace

std::shared_ptr<Texture> Texture::load(std::string_view path) {
  return cache().get(path, [&] { return std::make_shared<Texture>(std::string(path), measure(path)); });
}

void Texture::releaseUnused() { cache().releaseUnused(); }

void Texture::releaseIdle() { cache().releaseIdle(); }

const Texture& Texture::white() {
  static const Texture texture(Image(1, 1, 255));
  return texture;
}

Texture::Texture(std::string path, Size size) : mPath(std::move(path)), mSize(size) {}

Texture::Texture(Image image) : mSize(image.width, image.height), mImage(std::move(image)) {}

Image& Texture::edit() {
  mEdited = true;
  return mImage;
}

}  // namespace velk
