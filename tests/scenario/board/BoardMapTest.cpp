/*
 * Builds the board map for two late chapters from a temporary asset pack and checks where a
 * decoration stands after three seconds. The pack links to the real assets and adds copies of the
 * first chapter's files under the late chapters' names.
 */
#include "board/BoardMap.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardRun.h"
#include "platform/base/Assets.h"
#include "support/stage/ScratchPack.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

constexpr int kDecorationTag = 3005;

// The pack has no chapters this late, so they borrow the first one's map.
TEST(BoardMap, LateChaptersGetTheirDecorations) {
  namespace fs = std::filesystem;
  // Read before the ScratchPack exists, because afterwards Assets::root() is the scratch folder.
  // The path is absolute since a relative link target would be resolved from the link's own
  // folder.
  const fs::path realPack = fs::absolute(Assets::root());
  ScratchPack pack;
  const fs::path scratch = Assets::root();
  fs::create_directory_symlink(realPack / "img", scratch / "img");
  // These two are real folders with linked entries, so that the files written below land in the
  // scratch pack.
  for (const char* folder : {"ui", "excel"}) {
    fs::create_directory(scratch / folder);
    for (const auto& entry : fs::directory_iterator(realPack / folder)) {
      fs::create_symlink(entry, scratch / folder / entry.path().filename());
    }
  }

  for (const auto& [chapter, placeAfterThreeSeconds] : {std::pair(9, Vec2(716, 464)), {12, Vec2(471, 558)}}) {
    pack.write(fmt::format("ui/uiFbMap{0}/uiFbMap{0}.json", chapter), *Assets::read("ui/uiFbMap0/uiFbMap0.json"));
    pack.write(fmt::format("excel/velk.map_{}.json", chapter + 2), *Assets::read("excel/velk.map_2.json"));
    Stage stage;
    CUserData user;
    user.SaveRoleData(makeObject({{"FbIndex", chapter * 100}, {"Sz", false}, {"TeachCount", 50}}));
    BoardMap map;
    map.build(stage.scene(), BoardRun(user));
    stage.wait(3);

    const Node* decoration = map.layer().child(kDecorationTag);
    ASSERT_TRUE(decoration) << chapter;
    EXPECT_LT((decoration->position() - placeAfterThreeSeconds).length(), 0.5f) << chapter;
  }
}

}  // namespace
}  // namespace velk
