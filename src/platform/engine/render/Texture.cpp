#include "platform/engine/render/Texture.h"

#include <map>
#include <utility>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/render/Pixels.h"

namespace velk {
namespace {

struct Entry {
  std::shared_ptr<Texture> texture;
  bool wanted = true;

  bool held() const { return texture.use_count() > 1; }
};

std::map<std::string, Entry, std::less<>>& cache() {
  static std::map<std::string, Entry, std::less<>> entries;
  return entries;
}

Size measure(std::string_view path) {
  const auto file = Assets::fullPath(path);
  if (const auto size = file ? Pixels::measure(*file) : std::nullopt) return *size;
  Log::fault("{} image: {}", Assets::exists(path) ? "Malformed" : "Missing", path);
  return {};
}

}  // namespace

std::shared_ptr<Texture> Texture::load(std::string_view path) {
  auto found = cache().find(path);
  if (found == cache().end()) {
    found = cache().emplace(path, Entry{std::make_shared<Texture>(std::string(path), measure(path))}).first;
  }
  found->second.wanted = true;
  return found->second.texture;
}

void Texture::releaseUnused() {
  std::erase_if(cache(), [](const auto& item) { return !item.second.held(); });
}

void Texture::releaseIdle() {
  std::erase_if(cache(), [](const auto& item) { return !item.second.held() && !item.second.wanted; });
  for (auto& [path, entry] : cache()) entry.wanted = entry.held();
}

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
