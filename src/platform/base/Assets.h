// File access: the asset pack, and the folder that the game may write to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

namespace velk::Assets {

// The pack's folder; by default the one that the build wrote. Set it before any thread reads.
void setRoot(std::string folder);
const std::string& root();

// Where an asset lies; nothing for a path that leaves the pack's folder.
std::optional<std::string> fullPath(std::string_view path);

bool exists(std::string_view path);

// The asset's bytes. A missing or refused one is reported as a fault.
std::optional<std::string> read(std::string_view path);

// A missing or malformed document is reported as a fault and reads as null.
Json readJson(std::string_view path);

// The user's data folder; by default "velk" under the XDG data home.
void setWritableDir(std::string folder);
const std::string& writableDir();

// Whole files anywhere on disk. Writing makes the folders that it needs.
std::optional<std::string> readFile(const std::string& file);
bool writeFile(const std::string& file, std::string_view bytes);

}  // namespace velk::Assets
