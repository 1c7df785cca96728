/*
 * Sells summons for ingots and plays the result. A press checks the price, disables the offers and
 * sends the request; RecvQing1 hands the summoned heroes to mReveal, and the result button clears
 * them and brings the offers back. showOffers is the common resting state, to which opening the
 * panel, the request's callback and dismissing a result lead. In the tutorial the same steps run
 * with fewer buttons enabled and the hand pointing at the next one.
 */
#include "hub/heroes/SummonPanel.h"

#include "hub/HubPanels.h"
#include "hub/guide/HubTutorial.h"
#include "hub/shop/ShopPanel.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

// These values go to the server as the kind of summon, so they can't be renumbered freely.
enum SummonKind : int { kSingle = 1, kTenfold = 5 };
enum BallMovement : int { kFlare = 0, kFloat = 1 };

constexpr int kBallCount = 7;

}  // namespace

void SummonPanel::menuQingshenCallback() {
  CUserData::SetHandOff(bar().ui()["btnChou"]);
  bar().slideOut([this] { EnterQingshenMenuFromWorld(); });
}

void SummonPanel::EnterQingshenMenuFromWorld() {
  if (!enter("btnQingshenClose")) return;
  mWorld.uiGroup().touch(true);
  mUi["btnQingAddYuanbao"].pressEffect().onClick([this] { mWorld.panels().shop->menuPressAddYuanbaoCallback(); });
  mUi["btnQingshen1"].pressEffect().onClick([this] { menuQingshen1Callback(); });
  mUi["btnQingshen10"].pressEffect().onClick([this] { menuQingshen10Callback(); });
  mUi["btnQingshenResultOk"].pressEffect().onClick([this] { menuQingshenResultCallback(); });
  mUi["labelQingPrice10"].text(kTenfoldPrice);
  for (int ball = 0; ball < kBallCount; ++ball) {
    const Ui pane = mUi("paneBall{}", ball);
    // The ball's index doubles as its tag, by which playBalls finds the armature again.
    pane.attach(Armature::create("ani/aniQingShenBall"), ball, ball)->setScale(2).setPosition(pane.center());
  }
  // Kept in a field because isFirstSummon() changes once a hero has been summoned, while the hand
  // must still lead the player to the close button.
  mTeaching = user().GetTeachStep() <= TEACH_STEP_HUB_QING && isFirstSummon();
  showOffers();
}

void SummonPanel::showOffers() {
  showIngots();
  playBalls(kFloat);
  mUi["labelQingPrice1"].text(isFirstSummon() ? 0 : kSinglePrice);
  const bool mustSummon = mTeaching && isFirstSummon();
  // Until the lesson's summon is made all offers are disabled, the close button included. This
  // comes before pointAt, because setOffersTouch also calls SetHandOff on those buttons.
  setOffersTouch(!mustSummon);
  if (mustSummon) return pointAt(mUi["btnQingshen1"].z(1), Hand::Mirrored);
  if (mTeaching) pointAt(mUi["btnQingshenClose"], Hand::Plain);
}

void SummonPanel::setOffersTouch(bool on) const {
  for (const Ui& button : mUi.all({"btnQingshen1", "btnQingshen10", "btnQingshenClose", "btnQingAddYuanbao"})) {
    CUserData::SetHandOff(button.touch(on));
  }
}

void SummonPanel::showIngots() const { mUi["labelQingYuanbao"].text(user().GetItemNum(ITEM_YUANBAO)); }

void SummonPanel::playBalls(int movement) const {
  // A flare runs once; floating keeps the looping stored with the animation.
  const auto loop = movement == kFlare ? Armature::Loop::Once : Armature::Loop::AsAuthored;
  for (int ball = 0; ball < kBallCount; ++ball)
    mUi("paneBall{}", ball).child(ball).as<Armature>()->play(movement, loop);
}

void SummonPanel::menuQingshen1Callback() { summon(kSingle, isFirstSummon() ? 0 : kSinglePrice); }

void SummonPanel::menuQingshen10Callback() { summon(kTenfold, kTenfoldPrice); }

void SummonPanel::summon(int kind, int price) {
  // The free first summon has price 0, so it passes even with no ingots.
  if (user().GetItemNum(ITEM_YUANBAO) < price) return alert().ShowAlert(TEXT_NEED_MORE_INGOTS, ALERT_SHOP_INGOTS);
  // The callback reverses the steps below: it ends the summoning animation, and showOffers sets
  // the buttons and balls again.
  request("Qing1", server().sendQingshenRequest(kind), [this] {
    mUi.stop("Qing").play("QingOut");
    showOffers();
  });
  // Keeps a second press from sending another request while this one is pending.
  setOffersTouch(false);
  mUi.stop("QingOut").play("Qing");
  playBalls(kFlare);
}

void SummonPanel::RecvQing1(const NetObjectPtr& reply) {
  bar().showValues();
  showIngots();
  mReveal.start(mUi, user(), reply->getString("Qing"));
  mUi.play("QingResult", [this] { QingshenResult(); });
}

void SummonPanel::QingshenResult() {
  // Called from the animation, by which time the panel may have been closed.
  if (!isOpen()) return;
  const Ui button = mUi["btnQingshenResultOk"].active(true);
  if (mTeaching || user().GetTeachStep() == TEACH_STEP_HUB_QING_RESULT) pointAt(button, Hand::Mirrored);
}

void SummonPanel::menuQingshenResultCallback() {
  CUserData::SetHandOff(mUi["btnQingshenResultOk"].active(false));
  mReveal.clear();
  if (user().GetTeachStep() == TEACH_STEP_HUB_QING_RESULT) {
    // The lesson's result closes the panel and moves the tutorial on, so the offers aren't shown
    // again.
    user().SetTeachStep(TEACH_STEP_SZ);
    return close();
  }
  mUi.play("QingOut");
  showOffers();
}

}  // namespace velk
