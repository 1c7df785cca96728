/*
 * Puts a bubble over each of the two trees when its crop is ripe, and collects the crop when the
 * bubble is pressed. start() sets one timer per crop from the server's reply; each adds or revives
 * its bubble. A press disables the bubble and sends the request, and RecvHarvest saves the role
 * and shows the gain. Bubbles are not kept in a field but found by tag in the map's group, and
 * they stay there when disabled, because the effects take their position from them.
 */
#include "hub/stronghold/Harvest.h"

#include "core/CUserData.h"
#include "core/Sounds.h"
#include "core/Tags.h"
#include "core/ui/Counts.h"
#include "hub/VantoGUIWorld.h"
#include "hub/frame/HubBar.h"
#include "hub/guide/HubDialog.h"
#include "hub/guide/HubTutorial.h"
#include "hub/stronghold/StrongholdMap.h"
#include "net/BrevaneServer.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

// What sets one crop apart from the other; the tag is the key by which bubble() finds its button
// again.
struct CropLook {
  std::string_view bubble;
  int tag;
  StrongholdPoint tree;
  std::string_view picture;
};

constexpr CropLook lookOf(Crop crop) {
  return crop == Crop::Peaches ? CropLook{"btnTaozi", 31000, kPeachTreePoint, "img/ui_146.png"}
                               : CropLook{"btnTongqian", 31001, kMoneyTreePoint, "img/ui_125.png"};
}

}  // namespace

void Harvest::start(const NetObjectPtr& reply) {
  const auto wait = [&](std::string_view ready, std::string_view seconds) {
    // A ripe crop waits 0 seconds, whatever time the reply gives; one with 90 seconds to go gets
    // its bubble after 90.
    return reply->getBool(ready) ? 0.f : static_cast<float>(reply->getInt(seconds));
  };
  mTimers.after("AddWorldTaozi", wait("HarvestTaozi", "TimeTaozi"), [this] { AddWorldTaozi(); });
  mTimers.after("AddWorldTongqian", wait("HarvestTongqian", "TimeTongqian"), [this] { AddWorldTongqian(); });
}

void Harvest::AddWorldTaozi() {
  addBubble(Crop::Peaches, &Harvest::menuWorldPressTaoziCallback);
  // Told only after the bubble has been added, so the tutorial finds it in place.
  mWorld.tutorial().onPeachesRipe();
}

void Harvest::AddWorldTongqian() { addBubble(Crop::Coins, &Harvest::menuWorldPressTongqianCallback); }

Ui Harvest::bubble(Crop crop) const { return mWorld.map().group().child(lookOf(crop).tag); }

void Harvest::addBubble(Crop crop, void (Harvest::*onPress)()) {
  // Does two jobs: it enables a bubble that is already there, and ends the call so that no second
  // one is stacked on it.
  if (bubble(crop).enabled(true)) return;
  const CropLook look = lookOf(crop);
  const Ui button = mWorld.map().group().add(Ui::makeButton("img/ui_302.png"), 0, look.tag).name(look.bubble);
  button.position(mWorld.map().point(look.tree) + Vec2(0, 100)).scale(0.8f).pressEffect();
  button.onPress([this, onPress] {
    playClick();
    (this->*onPress)();
  });
  button.add(Ui::makeImage(look.picture)).y(10);
}

void Harvest::menuWorldPressTaoziCallback() {
  awaitHarvest(Crop::Peaches, BrevaneServer::getSingleton().sendGetTaozi());
}

void Harvest::menuWorldPressTongqianCallback() {
  // Coins burst at the press and again when the reply brings them; peaches burst on the reply
  // alone.
  burst(Crop::Coins);
  awaitHarvest(Crop::Coins, BrevaneServer::getSingleton().sendGetTongqian());
}

void Harvest::awaitHarvest(Crop crop, bool sent) {
  // A disabled bubble cannot send a second request while the first is under way.
  bubble(crop).enabled(false);
  mWorld.await("Harvest", sent, [this, crop] {
    // The lesson cannot go on without its bubble.
    if (mWorld.user().GetTeachStep() <= TEACH_STEP_HUB_HARVEST) bubble(crop).enabled(true);
  });
}

void Harvest::RecvHarvest(const NetObjectPtr& reply) {
  // Any value other than that of peaches counts as coins.
  const Crop crop = reply->getInt("p") == static_cast<int>(Crop::Peaches) ? Crop::Peaches : Crop::Coins;
  CUserData& user = mWorld.user();
  // Without the new record the next refresh would show the coins from before the harvest.
  user.saveRoleOf(reply);
  if (reply->contains("Add")) {
    burst(crop);
    // "Tongqian" is the new total for the bar, while "Add" is the amount that floats up.
    if (crop == Crop::Coins) mWorld.bar().ui()["labelTongqian"].text(GameTools::GetSfsLong(reply, "Tongqian"));
    showGain(crop, GameTools::GetSfsLong(reply, "Add"));
  }
  if (reply->contains("TeachCount")) {
    user.SetTeachStep(reply->getInt("TeachCount"));
    mWorld.tutorial().say(DIALOG_CULTIVATE);
  }
}

void Harvest::burst(Crop crop) {
  auto particles = mWorld.map().layer().add(Particles::create("par/clicktaozi.plist"), TAG_TOUCH_MARK, TAG_TOUCH_MARK);
  particles->setTexture(lookOf(crop).picture).removeWhenFinished().setPosition(bubble(crop).position());
}

void Harvest::showGain(Crop crop, int amount) {
  constexpr float kIconScale = 0.6f;
  const Ui gain = Ui(&mWorld.map().layer()).add(Ui::makePanel(), TAG_TOUCH_MARK, TAG_TOUCH_MARK);
  const Ui icon = gain.add(Ui::makeImage(lookOf(crop).picture), 1, 1).scale(kIconScale);
  const Ui digits = gain.add(kAmountDigits.make(amount), 2, 2).anchor(0, 0.5f);
  const float iconWidth = icon.width() * kIconScale;
  // Sets the number right against the icon. With digits 60 wide and an icon drawn 24 wide, the
  // icon's centre is at -36, so it ends at -24, which is where the digits start.
  icon.x(-(digits.width() + iconWidth * 0.5f) / 2);
  digits.x(-(digits.width() / 2 - iconWidth / 4));
  // Without the cascade the fade would touch only the empty panel and not the icon and digits in
  // it.
  gain.position(bubble(crop).position()).cascadeOpacity();
  // Rises 50 over two seconds, fades during the second one, then removes itself, so nothing has to
  // keep track of it.
  gain.run(act::sequence(act::moveBy(1, {0, 25}), act::together(act::moveBy(1, {0, 25}), act::fadeOut(1)),
                         act::removeSelf()));
}

}  // namespace velk
