/*
 * Hands out textures from one shared cache, keyed by path, and measures just the file's header, so
 * that load need not wait for decoding. Prefetched textures are also noted in a list that
 * takePrefetched hands over and empties. Textures made from an image carry their pixels and
 * remember which rows were edited.
 */
#include "platform/engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/files/Cache.h"
#include "platform/engine/render/Pixels.h"

namespace velk {
namespace {

// Weak pointers, so that waiting here does not keep a dropped texture alive.
std::vector<std::weak_ptr<const Texture>> gPrefetched;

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

std::shared_ptr<Texture> Texture::prefetch(std::string_view path) {
  const auto texture = load(path);
  // Without a window nobody empties the list.
  std::erase_if(gPrefetched, [&](const auto& earlier) { return earlier.expired() || earlier.lock() == texture; });
  // A texture asked for again was removed above, so it moves to the end and is listed once.
  gPrefetched.push_back(texture);
  return texture;
}

std::vector<std::weak_ptr<const Texture>> Texture::takePrefetched() { return std::exchange(gPrefetched, {}); }

void Texture::releaseUnused() { cache().releaseUnused(); }

void Texture::releaseIdle() { cache().releaseIdle(); }

const Texture& Texture::white() {
  static const Texture texture(Image(1, 1, 255));
  return texture;
}

Texture::Texture(std::string path, Size size) : mPath(std::move(path)), mSize(size) {}

Texture::Texture(Image image) : mSize(image.width, image.height), mImage(std::move(image)) {}

Image& Texture::edit(int firstRow, int rows) {
  // Equal ends mean that no edit is waiting. Starting at the new row, not at 0, keeps the span
  // tight.
  if (mEditedRows.first == mEditedRows.end) mEditedRows = {firstRow, firstRow};
  // One span covers all edits, with the rows between: 5 rows from 10 and 2 from 30 give 10 to 32.
  mEditedRows = {std::min(mEditedRows.first, firstRow), std::max(mEditedRows.end, firstRow + rows)};
  return mImage;
}

}  // namespace velk
