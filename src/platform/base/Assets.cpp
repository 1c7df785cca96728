/*
 * Resolves asset names against the pack's folder and reads and writes whole files. Asset reads
 * pass through fullPath, which refuses names that lead out of the pack, and then through readFile;
 * readJson adds parsing on top. Failures come back as an empty optional, a null document or false,
 * and the asset readers also log a fault.
 */
#include "platform/base/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"

namespace velk::Assets {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/velk; with neither variable it is relative to the working directory.
std::string defaultWritableDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/velk";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/velk";
  return "velk-data";
}

std::string gRoot = VELK_PACK_DIR;
std::string gWritableDir = defaultWritableDir();

}  // namespace

void setRoot(std::string folder) { gRoot = std::move(folder); }

const std::string& root() { return gRoot; }

// Works on the text alone, without touching the disk: "a/../b.png" becomes "b.png" and passes,
// while "a/../../b.png" becomes "../b.png" and is refused.
std::optional<std::string> fullPath(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path normal = fs::path(path).lexically_normal();
  // An absolute path must be refused because joining it with `/` would discard gRoot. The empty
  // path was turned away above, so there is a first element to look at.
  if (normal.is_absolute() || *normal.begin() == "..") return std::nullopt;
  return (gRoot / normal).string();
}

// Logs no fault, unlike read, so it suits assets that may be absent. A folder does not count.
bool exists(std::string_view path) {
  std::error_code error;
  const auto file = fullPath(path);
  return file && fs::is_regular_file(*file, error);
}

std::optional<std::string> read(std::string_view path) {
  const auto file = fullPath(path);
  if (!file) {
    Log::fault("asset path \"{}\" is outside the pack", path);
    return std::nullopt;
  }
  auto bytes = readFile(*file);
  if (!bytes) Log::fault("missing asset {}", path);
  return bytes;
}

Json readJson(std::string_view path) {
  const auto text = read(path);
  if (!text) return {};
  std::string error;
  Json document = Json::parse(*text, &error);
  if (!error.empty()) Log::fault("malformed asset {}: {}", path, error);
  return document;
}

void setWritableDir(std::string folder) { gWritableDir = std::move(folder); }

const std::string& writableDir() { return gWritableDir; }

// An empty file gives an empty string, not nothing. A file that shrinks after its size was taken
// fails the read.
std::optional<std::string> readFile(const std::string& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool writeFile(const std::string& file, std::string_view bytes) {
  std::error_code error;
  // The error is not examined: if the folder is still missing, the file does not open and the
  // result is false.
  fs::create_directories(fs::path(file).parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Flushing first lets a failure to write out the buffer show in the result.
  return out.write(bytes.data(), std::ssize(bytes)).flush().good();
}

}  // namespace velk::Assets
