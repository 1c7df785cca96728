/*
 * Reads a picture's size from its first bytes, decodes whole files through SDL_image and writes
 * PNGs. Measuring goes by the file's starting bytes, not by its extension. Decoding ends in RGBA
 * with colours multiplied by alpha, which is the form that Image promises. Failure comes back as
 * an empty optional or false.
 */
#include "platform/engine/render/Pixels.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/render/Surface.h"

namespace velk::Pixels {
namespace {

constexpr std::uint32_t kLargestSide = 8192;

std::uint32_t readBigEndian(std::istream& in, int bytes) {
  // Past the end of the file get() yields 0xff bytes and the stream turns false, so a result
  // counts only once the stream has been tested.
  std::uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
  return value;
}

std::optional<Size> checkedSize(const std::istream& in, std::uint32_t width, std::uint32_t height) {
  if (!in || width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  return Size(width, height);
}

std::optional<Size> measurePng(std::istream& in) {
  // Eight bytes of signature, then the length and the type of the header chunk, four each, come
  // before the width.
  constexpr int kWidthOffset = 16;
  in.seekg(kWidthOffset);
  // A statement of its own fixes the order of reading; the order in which a call's arguments are
  // evaluated is not fixed.
  const auto width = readBigEndian(in, 4);
  return checkedSize(in, width, readBigEndian(in, 4));
}

// Skips segment after segment up to the frame header.
std::optional<Size> measureJpeg(std::istream& in) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0;
  constexpr std::uint32_t kProgressiveFrame = 0xffc2;
  while (in) {
    const auto marker = readBigEndian(in, 2);
    const auto length = readBigEndian(in, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      in.ignore();  // the precision
      // A JPEG frame header gives the height before the width.
      const auto height = readBigEndian(in, 2);
      return checkedSize(in, readBigEndian(in, 2), height);
    }
    // The length counts its own two bytes, so a segment of 16 has 14 left to skip. Below 2 the
    // unsigned subtraction would wrap.
    if (length < 2) break;
    in.ignore(length - 2);
  }
  return {};
}

}  // namespace

std::optional<Size> measure(const std::string& file) {
  constexpr std::uint32_t kPngStart = 0x8950;
  constexpr std::uint32_t kJpegStart = 0xffd8;
  std::ifstream in(file, std::ios::binary);
  // A file that did not open reads as 0xffff and ends in the default case.
  switch (readBigEndian(in, 2)) {
    case kPngStart: return measurePng(in);
    case kJpegStart: return measureJpeg(in);
    default: return {};
  }
}

std::optional<Image> decode(const std::string& file) {
  // SDL_image would otherwise set its decoders up on first use, from whichever thread and without a lock.
  [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  Surface surface(IMG_Load(file.c_str()));
  // SDL_ConvertPixels is told just a format number and knows neither palette nor colour key, so
  // such surfaces are converted as a whole first. If that fails, the surface is null and the next
  // test catches it.
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  Image image(surface->w, surface->h);
  SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
  image.opaque = true;
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* pixel = image.at(0, y);
    for (int x = 0; x < image.width; ++x, pixel += 4) {
      const int alpha = pixel[3];
      if (alpha == 255) continue;
      image.opaque = false;
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
  return image;
}

bool savePng(const Image& image, const std::string& file) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  // The surface borrows the image's pixels without owning them, so the image has to outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace velk::Pixels
