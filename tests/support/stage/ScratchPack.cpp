/*
 * Points the asset root at a new temporary folder and puts the former root back at the end,
 * deleting the folder with its contents.
 */
#include "support/stage/ScratchPack.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/render/Pixels.h"

namespace velk {

ScratchPack::ScratchPack()
    : mRealRoot(Assets::root()), mFolder(std::filesystem::temp_directory_path() / "velk-XXXXXX") {
  // The call replaces the X's within `mFolder` itself, so the name is final only after it.
  if (!mkdtemp(mFolder.data())) Log::fault("Cannot make {}", mFolder);
  Assets::setRoot(mFolder);
}

ScratchPack::~ScratchPack() {
  // The root moves back first, so that it never names a deleted folder.
  Assets::setRoot(mRealRoot);
  std::filesystem::remove_all(mFolder);
}

void ScratchPack::write(const std::string& path, std::string_view bytes) {
  Assets::writeFile(mFolder + "/" + path, bytes);
}

// The first row sets the width, so there must be one, and the others need at least as many cells.
// With cells 4 wide, x = 5 falls in cell 5 / 4 = 1, the second.
void ScratchPack::paint(const std::string& path, Size cell, const std::vector<std::vector<Color>>& rows) {
  const int width = static_cast<int>(cell.width);
  const int height = static_cast<int>(cell.height);
  Image image(width * static_cast<int>(rows[0].size()), height * static_cast<int>(rows.size()));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto [r, g, b, a] = rows[static_cast<std::size_t>(y / height)][static_cast<std::size_t>(x / width)];
      std::ranges::copy(std::array{r, g, b, a}, image.at(x, y));
    }
  }
  Pixels::savePng(image, mFolder + "/" + path);
}

}  // namespace velk
