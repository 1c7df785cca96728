// Pictures to look at, in build/shots. Making them also shows that every file they need is there.
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/rules/Buffs.h"
#include "battle/view/FightScreen.h"
#include "battle/view/VantoGUIFight.h"
#include "support/fighters/Fighters.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

class Gallery : public testing::Test {
 protected:
  Gallery() {
    user.ReadStr();
    user.ReadItem();
    user.ReadBuff();
    user.SetTeachStep(TEACH_STEP_END);
  }

  // The reference belongs to the fight now held in `fight`, and the next call removes that one, so
  // callers fetch the screen anew each time.
  FightScreen& open(const Wave& fighters, int scene) {
    fight.remove();
    fight = stage.add(VantoGUIFight::create(user));
    const NetObjectPtr description = fightOf(fighters);
    description->put("Scene", scene).put("Fabao", "24000,5,24001,2");
    fight->Init(description, false);
    // This timer is what drives the rules: DoLogic runs as the stage advances, so the waits move
    // the fight along as well as its animations.
    fight->timers().every("owner", 0, [this] { fight->DoLogic(); });
    stage.wait(2);
    return *fight->screen();
  }

  static Wave fullField(int firstRole) {
    Wave fighters;
    for (int slot : kAllSlots) {
      // The sum wraps round the table, so a start near its end still fills every slot. Slot 0 gets
      // the role at `firstRole` itself.
      const int role = kPlayableRoles[(firstRole + slot) % kPlayableRoles.size()];
      fighters.push_back({.slot = slot, .role = role, .element = role % ELEM_COUNT, .star = 3, .sp = 100});
    }
    return fighters;
  }

  Stage stage;
  CUserData user;
  Handle<VantoGUIFight> fight;
};

TEST_F(Gallery, Characters) {
  const Ui sheet = stage.add(ColorLayer::create({248, 236, 208}));
  for (int i = 0; i < std::ssize(kPlayableRoles); ++i) {
    // Five to a row: i = 7 is column 2 of row 1, so x = 64 + 2 * 128 = 320 and y = 976 - 188 =
    // 788.
    const Vec2 feet(64 + i % 5 * 128, 976 - i / 5 * 188);
    sheet.attach(CUserData::ReadArmatureNpc(kPlayableRoles[i], 4))->play(kStand).setScale(0.45f).setPosition(feet);
    sheet.add(Ui::makeLabel(user.npcName(kPlayableRoles[i]), 16, kBlack)).position(feet - Vec2(0, 16));
  }
  stage.step().screenshot("fight-characters");
}

TEST_F(Gallery, SkillsInMidCast) {
  int scene = 0;
  for (int caster : {1, 3, 15, 17, 23}) {
    FightScreen& screen = open(fullField(caster), scene++);
    screen.battle.command(0, Command::Skill2);
    const auto reels = [&](int slot) { return screen.units[slot].pose() == UnitView::Pose::Reeling; };
    EXPECT_TRUE(stage.waitUntil([&] { return std::ranges::any_of(kEnemySlots, reels); }));
    stage.step(4).screenshot(fmt::format("fight-cast-{}", kPlayableRoles[caster]));
  }
}

TEST_F(Gallery, Buffs) {
  for (int firstKind : {1, 13}) {
    FightScreen& screen = open(fullField(firstKind), 1);
    for (int slot : kAllSlots) {
      // Slot 6 shows kind 7 in the first pair of pictures and kind 19 in the second.
      const int kind = firstKind + slot;
      Buffs::CalAddBuff(screen.field(), kNoSlot, slot, kind, 1);
      // No turn is played for these buffs: the rules get them here, and the view is told by the
      // calls that follow.
      screen.buffs.announce(0, slot);
      screen.buffs.showShield(slot);
      if (kind == BUFF_FUHUO) screen.buffs.showRevival(slot);
    }
    stage.wait(0.4f).screenshot(fmt::format("fight-buffs-from-{}", firstKind));
    stage.wait(2).screenshot(fmt::format("fight-buffs-from-{}-later", firstKind));
  }
}

}  // namespace
}  // namespace velk
