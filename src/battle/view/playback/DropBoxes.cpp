/*
 * Works out which place in the fight the fallen enemy held, picks the drops listed for that place
 * and throws one box for each. Heroes are looked at only when there are no items. The boxes land,
 * wait, fade and remove themselves.
 */
#include "battle/view/playback/DropBoxes.h"

#include "battle/view/FightScreen.h"
#include "core/model/Saturate.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

constexpr int kBoxTag = 25101;
// More than these would leave the screen.
constexpr std::size_t kMostBoxes = 12;

enum BoxMovement : int { kItemBox = 0, kHeroBox = 1, kCoins = 2 };

// Works on its own copy, keeps the listed order and cuts after the twelfth match.
std::vector<Drop> dropsOf(std::vector<Drop> drops, int place) {
  std::erase_if(drops, [place](const Drop& drop) { return drop.place != place; });
  if (drops.size() > kMostBoxes) drops.resize(kMostBoxes);
  return drops;
}

void throwBox(FightScreen& screen, int slot, int index, BoxMovement movement, Vec2 offset) {
  const UnitView& unit = screen.units[slot];
  // A box that lands lower gets a higher z-order: an offset of -40 adds 40.
  const int z = FightStage::GetNpcZOrder(slot) - sat::toInt(offset.y);
  screen.stage.scene()
      .add(screen.stage.createArmature("ani/aniFightEndBox"), z, kBoxTag)
      ->setSpeed(1.2f)
      .play(movement)
      .setPosition(unit.position())
      .run(act::sequence(act::delay(0.1f * static_cast<float>(index)),
                         act::jumpTo(0.5f, unit.position() + offset, unit.height() * 0.4f), act::delay(1.5f),
                         act::fadeTo(0.5f, 0), act::removeSelf()));
}

}  // namespace

void throwDropBoxes(FightScreen& screen, int slot) {
  const FightDescription& description = screen.battle.description();
  // Places run on through the waves: index 1 and seat 2 give kSideSize + 2.
  const int place = screen.battle.waves().index(Side::Enemies) * kSideSize + slot % kSideSize;
  const float width = screen.units[slot].width();
  const float height = screen.units[slot].height();

  const std::vector<Drop> items = dropsOf(description.itemDrops(), place);
  for (int k = 0; k < std::ssize(items); ++k) {
    // Boxes alternate between an upper and a lower row, and each pair lands one width further out.
    // In widths and heights, the first three go to (0.6, 0.4), (0.5, -0.4) and (1.6, 0.4).
    const Vec2 offset(width * (k / 2 + 0.6f - k % 2 * 0.1f), height * (0.4f - k % 2 * 0.8f));
    throwBox(screen, slot, k, items[k].item.id == ITEM_TONGQIAN ? kCoins : kItemBox, offset);
  }
  if (!items.empty()) return;

  const std::vector<Drop> heroes = dropsOf(description.heroDrops(), place);
  for (int k = 0; k < std::ssize(heroes); ++k) {
    throwBox(screen, slot, k, kHeroBox, {width * 0.6f + k / 3, (k % 3 - 1) * height * 0.4f});
  }
}

}  // namespace velk
