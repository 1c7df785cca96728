// A stage whose pack is made from sources that the test writes.
#pragma once

#include <gmock/gmock.h>

#include "packer/Packer.h"
#include "platform/base/Assets.h"
#include "platform/engine/render/DrawList.h"
#include "support/stage/ScratchPack.h"
#include "support/stage/Stage.h"

namespace velk {

class Workshop : public testing::Test {
 protected:
  // Returns the packer's complaints.
  std::vector<std::string> pack(const std::string& source, const std::string& body) {
    mPack.write("sources/" + source, "<all>" + body + "</all>");
    return packer::pack({Assets::root() + "/sources", Assets::root()}).problems;
  }

  // The middle of each quad on the screen, in drawing order.
  static std::vector<Vec2> quadCentres() {
    DrawList list;
    list.reset();
    Director::get().draw(list);
    std::vector<Vec2> centres;
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) {
      centres.push_back((list.vertices()[i].position + list.vertices()[i + 3].position) / 2);
    }
    return centres;
  }

  ScratchPack mPack;
  Stage mStage;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is at " << arg.x << ", " << arg.y;
  return (arg - Vec2(x, y)).length() < 0.1f;
}

}  // namespace velk
