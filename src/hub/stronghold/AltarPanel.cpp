/*
 * Opens the altar, sends its rites and shows the state that comes back. The entry and the three
 * altar buttons all go through send(), and RecvJitan alone fills in the figures, so the window has
 * none of its own before the first reply. During the altar lesson everything but the coin offering
 * is locked, and the hand then leads from that button to the close button.
 */
#include "hub/stronghold/AltarPanel.h"

#include <algorithm>

#include "hub/guide/HubTutorial.h"
#include "hub/stronghold/StrongholdMap.h"

namespace velk {

void AltarPanel::menuWorldPressJitanCallback() {
  // Turned off while the altar is open; menuJitaiCloseCallback turns it on again.
  CUserData::SetHandOff(mWorld.map().group()["btnJitan"].touch(false));
  mWorld.SetWorldTouchEnable(false);
  bar().slideOut([this] { EnterJitaiMenu(); });
}

void AltarPanel::EnterJitaiMenu() {
  if (!load()) return;
  mUi.play("In");
  mUi["btnUpgrade"].pressEffect().onClick([this] { menuJitaiSendUpgradeCallback(); });
  mUi["btnXianTaozi"].pressEffect().onClick([this] { menuJitaiSendTaoziCallback(); });
  mUi["btnXianTongqian"].pressEffect().onClick([this] { menuJitaiSendTongqianCallback(); });
  mUi["btnJitaiClose"].pressEffect().onClick([this] { menuJitaiCloseCallback(); });
  send(kLook);

  const int step = user().GetTeachStep();
  if (step == TEACH_STEP_HUB_DOT || step == TEACH_STEP_HUB_JITAN) {
    for (const Ui& button : mUi.all({"btnUpgrade", "btnJitaiClose", "btnXianTaozi"})) button.touch(false);
    pointAt(mUi["btnXianTongqian"], Hand::Mirrored);
  }
}

void AltarPanel::menuJitaiSendTongqianCallback() {
  send(kOfferCoins);
  // EnterJitaiMenu locks the close button only in the lesson, so a locked one means that the hand
  // has to move on.
  if (!mUi["btnJitaiClose"].touch()) {
    CUserData::SetHandOff(mUi["btnXianTongqian"]);
    pointAt(mUi["btnJitaiClose"], Hand::Plain);
  }
}

void AltarPanel::menuJitaiCloseCallback() {
  mWorld.map().group()["btnJitan"].touch(true);
  close();
  if (user().GetTeachStep() == TEACH_STEP_HUB_JITAN) mWorld.tutorial().TeachXiangyao();
}

void AltarPanel::send(Rite rite) { request("Jitan", server().sendJitai(rite)); }

void AltarPanel::RecvJitan(const NetObjectPtr& reply) {
  if (alert().refused(reply, kStockRefusals)) return;
  user().saveRoleOf(reply);
  // Stored ahead of the range check, so even a reply with an unknown rite updates the role and the
  // altar's data.
  user().mJitanData = reply;
  const int rite = reply->getInt("p");
  if (rite < kLook || rite > kUpgrade) return;

  if (user().GetTeachStep() == TEACH_STEP_HUB_JITAN && rite == kOfferPeaches) {
    user().SetTeachStep(reply->getInt("TeachCount"));
  }
  if (reply->contains("Taozi")) mUi["labelHaveTaozi"].text(reply->getInt("Taozi"));
  if (reply->contains("Tongqian")) {
    const int coins = GameTools::GetSfsLong(reply, "Tongqian");
    mUi["labelHaveTongqian"].text(coins);
    bar().ui()["labelTongqian"].text(coins);
  }
  if (reply->contains("JitanLv")) mUi["labelJitanLv"].text(reply->getInt("JitanLv"));
  // Read back from the label, so a reply without "JitanLv" is measured against the level already
  // on show.
  const int level = mUi["labelJitanLv"].number();
  showGrowth("labelTaoSpeed", "barTao", reply->getInt("JitanTao"), level);
  showGrowth("labelTongqianSpeed", "barTongqian", reply->getInt("JitanTong"), level);
}

void AltarPanel::showGrowth(std::string_view label, std::string_view bar, int growth, int level) {
  // At level 3 the capacity is 3000, so a growth of 1500 fills 50 percent. Level 0 counts as 1,
  // which keeps the divisor above zero, and 64 bits hold growth * 100 where an int would overflow
  // from 21,474,837 on.
  const std::int64_t capacity = std::int64_t{std::max(level, 1)} * 1000;
  mUi[label].text(growth);
  mUi[bar].visible(growth > 0).percent(static_cast<int>(std::int64_t{growth} * 100 / capacity));
}

}  // namespace velk
