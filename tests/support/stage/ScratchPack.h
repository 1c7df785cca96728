// A temporary folder that stands in for the asset pack while it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Geometry.h"

namespace velk {

class ScratchPack {
 public:
  ScratchPack();
  ScratchPack(const ScratchPack&) = delete;
  ScratchPack& operator=(const ScratchPack&) = delete;
  ~ScratchPack();

  void write(const std::string& path, std::string_view bytes);
  // A PNG of equal cells of flat colour, in rows from the top.
  void paint(const std::string& path, Size cell, const std::vector<std::vector<Color>>& rows = {{kWhite}});

 private:
  std::string mRealRoot;
  std::string mFolder;
};

}  // namespace velk
