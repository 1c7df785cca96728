// A picture. Its size is known at once; its pixels are decoded only when it is first drawn on a GL context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Geometry.h"

namespace velk {

// Rows from the top, four bytes a pixel, colours multiplied by alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // Known to have no pixel that lets anything through.
  bool opaque = false;

  Image() = default;
  Image(int w, int h, std::uint8_t fill = 0) : width(w), height(h), rgba(static_cast<std::size_t>(w * h) * 4, fill) {}

  std::uint8_t* at(int x, int y) { return &rgba[static_cast<std::size_t>(y * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &rgba[static_cast<std::size_t>(y * width + x) * 4]; }
};

struct GpuTexture;

class Texture {
 public:
  // From the cache, never null: a missing or malformed file is a fault and gives an empty texture that draws nothing.
  static std::shared_ptr<Texture> load(std::string_view path);
  // The same, and its pixels are fetched in spare time. Hold on to it until it is needed.
  static std::shared_ptr<Texture> prefetch(std::string_view path);
  // Forgets the cached textures that nothing else holds.
  static void releaseUnused();
  // Forgets those that nothing has held or asked for since the last call; the director calls it every few seconds.
  static void releaseIdle();
  // A plain white picture, for flat colour.
  static const Texture& white();

  Texture(std::string path, Size size);
  explicit Texture(Image image);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& path() const { return mPath; }
  Size size() const { return mSize; }
  Rect bounds() const { return {{}, mSize}; }
  bool empty() const { return bounds().empty(); }

  // The pixels of a texture made from an image, to be changed in these rows, which are sent again before the next draw.
  Image& edit(int firstRow, int rows);

 private:
  friend class Uploader;

  struct Rows {
    int first = 0;
    int end = 0;
  };

  static std::vector<std::weak_ptr<const Texture>> takePrefetched();

  std::string mPath;
  Size mSize;
  Image mImage;
  // The renderer's copy, which lives no longer than the texture.
  mutable std::shared_ptr<GpuTexture> mGpu;
  mutable Rows mEditedRows;
};

}  // namespace velk
