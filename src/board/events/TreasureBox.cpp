/*
 * Runs the chest event from its opening animation to the last peach. `open` blocks the board's
 * touches until the chest has sprung open; then each bag that wins its draw is thrown and becomes
 * tappable on landing. A tap plays that bag's opening and sends a peach to the basket on the HUD.
 * `mBagsThrown` and `mBoxOpened` decide the end: `mOnEmptied` fires when as many peaches have
 * finished as bags were thrown.
 */
#include "board/events/TreasureBox.h"

#include "board/events/Pickups.h"
#include "board/hud/BoardHud.h"
#include "core/Sounds.h"
#include "core/model/Random.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {
namespace {

struct Bag {
  int perMille;
  int row;
};

// The first two bags carry the full 1000 of 1000. At least one bag has to be thrown, because
// `mOnEmptied` is called only from the end of a peach's flight.
constexpr Bag kBags[] = {{1000, 1}, {1000, 0}, {500, 2}, {300, 0}, {100, 1}};
static_assert(std::size(kBags) == TreasureBox::kBagCount);

// On a grid of eighths of the screen.
Vec2 placeOnScreen(int bag) {
  // Bag 0 in row 1 stands at 2/8 of the width and 5/8 of the height; bag 4, also in row 1, at 6/8
  // and 5/8.
  return {kDesignSize.width / 8 * (bag + 2), kDesignSize.height / 8 * (kBags[bag].row + 4)};
}

}  // namespace

void TreasureBox::open(const Ui& layout, Ui::Callback onEmptied) {
  mBoard.setTouchEnabled(false);
  mLayout = layout;
  mOnEmptied = std::move(onEmptied);
  mLayout.play("Animation0", [this] { callEventBoxAniEnd(); });
}

void TreasureBox::callEventBoxAniEnd() {
  mBoard.setTouchEnabled(true);
  mBagsThrown = mBoxOpened = 0;
  mBags.fill(BagState::Hidden);
  for (int bag = 0; bag < std::ssize(kBags); ++bag) {
    if (GameTools::GetRand(kBags[bag].perMille, 1000)) throwBag(bag);
  }
  mLayout["imgEventBox_1"].run(act::fadeTo(1, 0));
}

void TreasureBox::throwBag(int bag) {
  ++mBagsThrown;
  mBags[bag] = BagState::Flying;
  // Starts at a tenth of its size, so that `scaleBy` 10 ends at exactly 1. Touch stays off until
  // the landing call.
  const Ui button = mLayout("btnBag{}", bag).visible(true).scale(0.1f).opacity(255).color(kWhite).cascadeColor(false);
  button.pressEffect().touch(false).onPress([this, bag] { menuPressEventBoxBagCallback(bag); });
  button.run(act::sequence(act::delay(0.1f * bag),
                           act::together(act::easeIn(act::moveTo(0.5f, placeInPanel(bag))), act::scaleBy(0.5f, 10)),
                           act::call([this, bag] { onFrameEventBoxOpen(bag); })));
}

void TreasureBox::onFrameEventBoxOpen(int bag) {
  mBags[bag] = BagState::Landed;
  mLayout("btnBag{}", bag).touch(true);
}

// A bag opens at the origin of the panel that holds them all, so the panel comes to the bag, and the other bags are
// put back in their places in it. Those still in the air land at once.
void TreasureBox::menuPressEventBoxBagCallback(int bag) {
  playClick();
  mBags[bag] = BagState::Opened;
  const Ui button = mLayout("btnBag{}", bag).touch(false);
  // The panel must move before the loop below, since `placeInPanel` subtracts the panel's current
  // position.
  button.parent().moveBy(button.position());
  button.position(0, 0);
  for (int other = 0; other < std::ssize(kBags); ++other) {
    if (other == bag || mBags[other] == BagState::Hidden) continue;
    const Ui otherButton = mLayout("btnBag{}", other).position(placeInPanel(other));
    if (mBags[other] == BagState::Flying) {
      // Stopping the actions also drops the pending landing call, so the scale and the landed
      // state are set by hand.
      otherButton.stopActions().scale(1);
      onFrameEventBoxOpen(other);
    }
  }
  const auto callEventBoxBagOpen = [button] { button.visible(false); };
  mLayout.play(fmt::format("Start{}", bag), callEventBoxBagOpen);
  flyPeach(placeOnScreen(bag));
}

void TreasureBox::flyPeach(Vec2 from) {
  const Ui basket = mHud["imgTao"];
  if (!basket) Log::debug("FbMap Line 2061");
  // Without a basket the peach stays where it is, and its end is still counted.
  const Vec2 to = basket ? basket.worldPosition() - Vec2(0, basket.height() / 2) : from;

  const auto peach = mBoard.add(Node::create(), kFlyingItemZ, kFlyingItemZ);
  peach->add(Particles::create("par/effect2.plist"))->setScale(0.25f);
  peach->add(Sprite::create("img/ui_78.png"));
  const Action flight = act::together(act::easeIn(act::moveTo(1, to)), act::scaleTo(1, 1), act::fadeTo(1, 1));
  peach->setPosition(from).run(
      act::sequence(act::delay(1), flight, act::removeSelf(), act::call([this] { onFrameEventAniEnd(); })));
  // The peach waits one second and flies for one, so the basket starts to swell at 1.9 s, just
  // before it arrives.
  basket.run(act::sequence(act::delay(1.9f), act::scaleTo(0.1f, 1.2f), act::delay(0.1f), act::scaleTo(0.1f, 1)));
}

void TreasureBox::onFrameEventAniEnd() {
  if (++mBoxOpened == mBagsThrown) mOnEmptied();
}

Vec2 TreasureBox::placeInPanel(int bag) const {
  // When the panel moves by some offset, the result shrinks by the same offset, so a bag put back
  // here keeps its place on the screen.
  return placeOnScreen(bag) - mLayout["paneUiFbEventBoxOpen1"].position();
}

}  // namespace velk
