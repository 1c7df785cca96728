/*
 * Plays movements 0 to 7 of the listed roles and compares the frame events heard with one fixed
 * list. The armatures stay on the stage, which ends as a single picture of them all.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/base/Assets.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/scene/Layer.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

constexpr int kRoles[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                          15, 16, 17, 18, 19, 21, 22, 30, 31, 32, 33, 34, 35, 36, 37};

// A fight or a walk would wait for ever on an event that a character lacks.
TEST(CharactersTest, EachHasAPortraitAndSendsTheEventsThatTheGameWaitsFor) {
  // Indexed by movement number. The blank after each name is the one that the handler appends.
  const std::string expected[] = {"standend ",          "xiaoend ",          "",
                                  "attackedend ",       "dieend ",           "attack1hit attack1end ",
                                  "cast1hit cast1end ", "cast2hit cast2end "};
  Stage stage;
  stage.add(ColorLayer::create({150, 172, 150}));
  for (int place = 0; const int role : kRoles) {
    EXPECT_TRUE(Assets::exists(fmt::format("img/touxiang_{}.png", role))) << role;
    const auto unit = stage.add(Armature::create(fmt::format("role/role{}", role)));
    std::string heard;
    unit->onFrameEvent([&](Armature&, const std::string& event) { heard += event + " "; });
    for (int movement = 0; const std::string& events : expected) {
      const bool loops = movement <= 2;
      // The speed grows with the duration, so one step reaches the end of long and short movements
      // alike.
      unit->play(movement++).setSpeed(2.f * static_cast<float>(unit->duration()));
      stage.step();
      EXPECT_EQ(std::exchange(heard, ""), events) << role;
      EXPECT_EQ(unit->isPlaying(), loops) << role << " " << events;
    }
    // The handler refers to heard, which dies with this pass while the unit stays on the stage.
    // Place 7 lands at x = 64 + 2 * 126 = 316, y = 955 - 185 = 770.
    unit->onFrameEvent({}).play(0).stop().setScale(0.5f).setPosition(64 + place % 5 * 126, 955 - place / 5 * 185);
    ++place;
  }
  stage.screenshot("characters");
}

}  // namespace
}  // namespace velk
