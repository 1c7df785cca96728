/*
 * Renders drawings to pixels, trims each to its painted box and packs the boxes into one sheet.
 * Atlas::make cuts one piece per drawing, lets arrange place the frames, then pastes the pixels;
 * arrange must come first because it sets both the places and the sheet's size. Frames and pieces
 * share one index, which follows the order of the drawings. The first failure ends the work.
 */
#include "packer/armature/Atlas.h"

#include <algorithm>
#include <cmath>

namespace velk::packer {
namespace {

constexpr int kMaxSide = 4096;
// A clear rim keeps a turned picture's edge smooth, and its neighbours out of it.
constexpr int kRim = 2;
// A filter may paint past the measured box; this much more on each side is rendered and then
// trimmed again.
constexpr int kBlurRoom = 48;

Box grown(const Box& box, int by) { return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by}; }

// Right and bottom are one past the last painted pixel, so a lone pixel at 3, 5 gives 3, 5, 1, 1.
// Blank pixels give an empty box.
Box paintedBox(const Pixels& pixels) {
  int left = pixels.width, top = pixels.height, right = 0, bottom = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.argb[y * pixels.width + x] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right > 0 ? Box{left, top, right - left, bottom - top} : Box{};
}

struct Piece {
  Pixels pixels;
  // The part of the drawing that the pixels show, and the part of the pixels that is painted.
  Box view;
  Box painted;
};

Result<Piece> cut(const std::string& drawing, const std::string& defs, double resolution) {
  const std::string scaled = fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", resolution, drawing);
  const auto ink = measure(scaled, defs);
  if (!ink) return ink.error();
  const Box view = grown(*ink, drawing.find("filter") == std::string::npos ? 0 : kBlurRoom);
  if (view.width > kMaxSide || view.height > kMaxSide) return failure("a part is larger than {} pixels", kMaxSide);
  auto pixels = render(framed(defs + scaled, view));
  if (!pixels) return pixels.error();
  const Box painted = paintedBox(*pixels);
  return Piece{std::move(*pixels), view, painted};
}

// Fills shelves, tallest first, of a width that makes the atlas about square.
void arrange(Atlas& atlas) {
  // These point into atlas.frames, so that sorting them leaves the frames themselves in order.
  std::vector<Box*> boxes;
  double area = 0;
  int width = 1;
  for (auto& frame : atlas.frames) {
    boxes.push_back(&frame.source);
    area += frame.source.width * frame.source.height;
    width = std::max(width, frame.source.width);
  }
  width = std::max(width, static_cast<int>(std::sqrt(area) * 1.1));
  std::ranges::stable_sort(boxes, std::greater(), &Box::height);

  int x = 0, shelf = 0, height = 1;
  for (Box* box : boxes) {
    // The tallest box comes first on its shelf, so height is already the shelf's foot when the
    // next one opens. Four boxes of 100 by 100 get a width of 220: two to a shelf, the second
    // shelf at 100.
    if (x + box->width > width) x = 0, shelf = height;
    box->x = x;
    box->y = shelf;
    x += box->width;
    height = std::max(height, shelf + box->height);
  }
  // An odd side would blur the halved copies that the game draws small characters from.
  atlas.pixels = {(width + 3) / 4 * 4, (height + 3) / 4 * 4};
}

void paste(const Piece& piece, const Box& place, Pixels& sheet) {
  for (int row = 0; row < piece.painted.height; ++row) {
    std::copy_n(&piece.pixels.argb[(piece.painted.y + row) * piece.pixels.width + piece.painted.x], piece.painted.width,
                &sheet.argb[(place.y + kRim + row) * sheet.width + place.x + kRim]);
  }
}

}  // namespace

// Moves the view's corner to the picture's origin: a view at -32, -32 shifts the content by 32,
// 32.
Drawing framed(const std::string& content, const Box& view) {
  return {view.width, view.height,
          fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )svg"
                      R"svg(width="{}" height="{}" font-family="{}"><g transform="translate({} {})">{}</g></svg>)svg",
                      view.width, view.height, kDisplayFont, -view.x, -view.y, content)};
}

Result<Box> measure(const std::string& content, const std::string& defs) {
  return measure(framed(defs + content, {0, 0, kMaxSide, kMaxSide}));
}

Result<Atlas> Atlas::make(const std::vector<std::string>& drawings, const std::string& defs, double resolution) {
  Atlas atlas;
  std::vector<Piece> pieces;
  for (const std::string& drawing : drawings) {
    auto piece = cut(drawing, defs, resolution);
    if (!piece) return piece.error();
    // With the view at -20, -30 and paint at 0, 0, 40 by 60, the target is -22, -32, 44 by 64. A
    // blank drawing keeps an empty frame, so that the indices still match.
    Box target = piece->painted.width > 0 ? grown(piece->painted, kRim) : Box{};
    target.x += piece->view.x;
    target.y += piece->view.y;
    // The source starts as the target for the sake of its size; arrange overwrites its x and y.
    atlas.frames.push_back({target, target});
    pieces.push_back(std::move(*piece));
  }
  arrange(atlas);
  Pixels& sheet = atlas.pixels;
  if (sheet.width > kMaxSide || sheet.height > kMaxSide) return failure("the atlas is too large: lower the resolution");
  sheet.argb.resize(sheet.width * sheet.height);
  for (std::size_t i = 0; i < pieces.size(); ++i) paste(pieces[i], atlas.frames[i].source, sheet);
  return atlas;
}

}  // namespace velk::packer
