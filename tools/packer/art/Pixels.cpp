/*
 * Renders SVG text into a pixel vector through librsvg and cairo, and writes such a vector as PNG
 * or JPEG bytes in memory. Cairo and SDL surfaces borrow the vector's storage, so it has to
 * outlive them at an unchanged size. C objects are held by own, which pairs each with its release
 * function, and library errors come back as a Failure.
 */
#include "packer/art/Pixels.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace velk::packer {
namespace {

constexpr int kPixelBytes = 4;
constexpr int kJpegQuality = 92;

template <class T, class Release>
std::unique_ptr<T, Release> own(T* object, Release release) {
  return {object, release};
}

auto surfaceOn(Pixels& pixels) {
  return own(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.argb.data()), CAIRO_FORMAT_ARGB32,
                                          pixels.width, pixels.height, pixels.width * kPixelBytes),
      cairo_surface_destroy);
}

auto parse(const Drawing& drawing, GError*& error) {
  const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
  return own(rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error), g_object_unref);
}

// Frees the error, so the caller can't use it afterwards.
Failure failureOf(GError* error) { return {own(error, g_error_free)->message}; }

}  // namespace

Result<Pixels> render(const Drawing& drawing) {
  GError* error = nullptr;
  const auto svg = parse(drawing, error);
  if (!svg) return failureOf(error);

  Pixels pixels{drawing.width, drawing.height, std::vector<std::uint32_t>(drawing.width * drawing.height)};
  const auto surface = surfaceOn(pixels);
  const auto canvas = own(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
  if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) return failureOf(error);
  // The result is built before the surface is destroyed, so any pending drawing must reach the
  // vector here.
  cairo_surface_flush(surface.get());
  return pixels;
}

Result<Box> measure(const Drawing& drawing) {
  GError* error = nullptr;
  const auto svg = parse(drawing, error);
  if (!svg) return failureOf(error);

  const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
  RsvgRectangle ink{};
  if (!rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, nullptr, &error))
    return failureOf(error);
  const auto whole = [](double length) { return static_cast<int>(std::clamp(std::floor(length), -1e6, 1e6)); };
  // Flooring the corner and the width can each lose almost a pixel, hence the 2: ink from 3.7 with
  // width 10.6 ends at 14.3, and the box runs from 3 to 15.
  return Box{whole(ink.x), whole(ink.y), whole(ink.width) + 2, whole(ink.height) + 2};
}

Result<std::string> encodePng(Pixels pixels) {
  const auto append = [](void* file, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(file)->append(bytes, bytes + size);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string file;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surfaceOn(pixels).get(), append, &file);
  if (status != CAIRO_STATUS_SUCCESS) return Failure{cairo_status_to_string(status)};
  return file;
}

Result<std::string> encodeJpeg(Pixels pixels) {
  // SDL_image loads its encoder on first use, without a lock of its own.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);

  // RGB888 leaves the top byte of each pixel unused, so alpha is dropped and, the colours being
  // premultiplied, transparent parts turn out black.
  const auto surface = own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                                              pixels.width * kPixelBytes, SDL_PIXELFORMAT_RGB888),
                           SDL_FreeSurface);
  constexpr std::size_t kHeaderRoom = 4096;
  // The memory stream can't grow, so the room is reserved beforehand; the resize below cuts it to
  // what was written.
  std::string file(pixels.argb.size() * kPixelBytes + kHeaderRoom, '\0');
  const auto stream = own(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  if (!surface || IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality) != 0) return Failure{SDL_GetError()};
  file.resize(SDL_RWtell(stream.get()));
  return file;
}

double textWidth(const std::string& text, const std::string& font, double fontSize) {
  // Measured large, so that hinting doesn't count. The one canvas keeps the faces loaded.
  constexpr double kProbeSize = 200;
  // Cairo's context holds its own reference to the surface, but the surface only borrows this
  // pixel, so the pixel is declared first and destroyed last.
  thread_local Pixels dot{1, 1, {0}};
  thread_local const auto canvas = own(cairo_create(surfaceOn(dot).get()), cairo_destroy);
  cairo_select_font_face(canvas.get(), font.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(canvas.get(), kProbeSize);
  cairo_text_extents_t extents;
  cairo_text_extents(canvas.get(), text.c_str(), &extents);
  // An advance of 500 at the probe size comes to 500 * 24 / 200 = 60 at size 24.
  return extents.x_advance * fontSize / kProbeSize;
}

}  // namespace velk::packer
