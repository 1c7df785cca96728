/*
 * Runs the tower: it asks for the floors, sends the player's moves and plays a fight over the
 * panel. Answers come in through RecvWdd and either redraw the floors or prepare a fight. DoLogic
 * then takes the fight from the loading animation to its end, guided by the world's stat and the
 * fight's own state. While mFight is set, the answer to the fight's report waits in mWddReply, and
 * endFight draws it once the result screen is closed.
 */
#include "hub/dungeons/TowerPanel.h"

#include <utility>

#include "battle/view/VantoGUIFight.h"
#include "core/Sounds.h"
#include "hub/stronghold/StrongholdMap.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

// A request's "p", and the "p1" of a move.
enum TowerRequest : int { kOpen = 0, kMove = 1, kReport = 2 };
enum TowerMove : int { kFight = 0, kFly = 1 };
constexpr int kWon = 1;

constexpr int RET_WDD_FLY_REFUSED = 400100;
constexpr Refusal kRefusals[] = {
    {RET_WDD_FLY_REFUSED, TEXT_NO_COINS, ALERT_SHOP_COINS},
    {RET_HP_LOW, TEXT_HP_LOW, ALERT_BUY_HP},
};

constexpr int kHealthCost = 5;
constexpr int kFloorsAskedFor = 20;
constexpr int kFadedPlate = 150;
constexpr int kLoadingTag = 9999;

}  // namespace

void TowerPanel::menuWorldPressWDDCallback() {
  if (!mWorld.map().isTowerOpen()) return alert().ShowAlert(TEXT_TOWER_LOCKED);
  playClick();
  mWorld.SetWorldTouchEnable(false);
  // The panel is loaded only when the bar has slid out; touches are already off by then, so
  // nothing else can be opened in between.
  bar().slideOut([this] { EnterWddMenu(); });
}

void TowerPanel::EnterWddMenu() {
  if (!enter("btnWddQuit")) return;
  // Both buttons stay dim until the first answer, when showFloors makes them usable.
  for (const Ui& button : mUi.all({"btnFight", "btnLast"})) button.pressEffect().bright(false).onTap(playClick);
  for (const Ui& plate : mUi.all({"img1", "img2"})) plate.cascadeOpacity().opacity(kFadedPlate);
  request("GetWdd", server().sendSendWddRequest(makeObject({{"p", kOpen}, {"p1", 0}, {"p2", kFloorsAskedFor}})));
}

void TowerPanel::RecvWdd(const NetObjectPtr& reply) {
  // Only the answer to a report is held back, as drawing it now would move the party while the
  // result screen is still up.
  if (mFight && reply->getInt("p") == kReport) {
    mWddReply = reply;
  } else {
    RecvWddLogic(reply);
  }
}

void TowerPanel::RecvWddLogic(const NetObjectPtr& reply) {
  if (alert().refused(reply, kRefusals)) return;
  user().saveRoleOf(reply);
  const int p = reply->getInt("p");
  const int p1 = reply->intOr("p1");
  // A fight answer returns without drawing the floors, so the fight button that send dimmed is not
  // made usable again here.
  if (p == kMove && p1 == kFight) return prepareFight(reply->getObject("DATA_FIGHT"));

  const bool flew = p == kMove && p1 == kFly;
  // Opening, flying and reporting a fight all end in a fresh drawing. Only a report of a win asks
  // for the smoke on the floor just left.
  if (p == kOpen || p == kReport || flew) showFloors(reply, p == kReport && p1 == kWon);
  if (flew && reply->contains("wdddrops")) showDrops(reply->getString("wdddrops"));
}

void TowerPanel::showFloors(const NetObjectPtr& reply, bool afterVictory) {
  const std::int64_t current = reply->getInt("LastFloor");
  const std::int64_t deepest = reply->getInt("MaxFloor");
  // Floors count from 0 in the reply and from 1 on the screen: a LastFloor of 6 reads 7. Flying is
  // offered only while the current floor is short of the deepest.
  mUi["labelFloor1"].text(current + 1);
  mUi["labelFloor2"].text(deepest + 1);
  mUi["labelPrice"].text(reply->getInt("FlyPrice"));
  mUi["img1"].opacity(255);
  mUi["img2"].opacity(current < deepest ? 255 : kFadedPlate);
  mUi["btnFight"].usable(true).onClick([this] { menuWddPressFight(); });
  mUi["btnLast"].usable(current < deepest).onClick([this] { menuWddPressLast(); });
  mUi["paneSceneContent"].opacity(255);
  mFloors.draw(mUi["paneScene"], reply, afterVictory);
}

void TowerPanel::showDrops(const std::string& drops) {
  // An earlier popup is taken away first, so that drops never pile up under the same tag.
  const Ui holder = mUi["paneWdd1"].removeChild(TAG_ITEMS_POPUP);
  CUserData::ShowItems(GameTools::StrToIdCounts(drops), holder, menuHideFatherPane);
}

void TowerPanel::menuWddPressFight() {
  if (user().roleInt("Hp") < kHealthCost) return alert().ShowAlert(TEXT_HP_LOW, ALERT_BUY_HP);
  send(makeObject({{"p", kMove}, {"p1", kFight}}), "btnFight");
}

void TowerPanel::menuWddPressLast() { send(makeObject({{"p", kMove}, {"p1", kFly}}), "btnLast"); }

void TowerPanel::send(const NetObjectPtr& params, std::string_view button) {
  const Ui pressed = mUi[button].usable(false);
  // The callback holds the button itself and not its name, since the name passed in is only a
  // view.
  request("GetWdd", server().sendSendWddRequest(params), [pressed] { pressed.usable(true); });
}

void TowerPanel::prepareFight(const NetObjectPtr& fightData) {
  // A second fight answer must not replace a fight that is already under way.
  if (mFight) return;
  // From here to the end of the fight the pane keeps touches from the buttons under it.
  const Ui cover = mUi["paneWdd1"].touch(true).removeChild(TAG_ITEMS_POPUP);
  const auto loading = cover.attach(Armature::create("ani/aniFightLoading"), kLoadingTag, kLoadingTag);
  loading->setPosition(kDesignSize.center());
  loading->play(0).onFrameEvent([this](Armature&, const std::string& event) {
    // The event only changes the stat. The fight is added by the next DoLogic, which also removes
    // this animation, so that the armature is not taken away inside its own callback.
    if (event == "fightloadinghit" && mFight) mWorld.SetStat(WORLD_STAT_TOWER_FIGHT_START);
  });
  mFight = VantoGUIFight::create(user());
  mFight->Init(fightData, true);
}

void TowerPanel::DoLogic() {
  if (!mFight) return;
  if (mWorld.GetStat() == WORLD_STAT_TOWER_FIGHT_START) {
    mWorld.add(mFight, TAG_FIGHT, TAG_FIGHT);
    mWorld.SetStat(WORLD_STAT_TOWER_FIGHT);
    mUi["paneWdd1"].removeChild(kLoadingTag);
  } else if (mWorld.GetStat() == WORLD_STAT_TOWER_FIGHT) {
    runFight();
  }
}

void TowerPanel::runFight() {
  // The fight's over state is handled in one frame: setting it to reported keeps the next frames
  // from sending the report again. The fight then stays until its state becomes closed.
  const int state = mFight->DoLogic();
  if (state == FIGHT_STAT_OVER) {
    mFight->ShowFightEnd(mFight->GetResult(), true);
    reportFight();
    mFight->SetStat(FIGHT_STAT_REPORTED);
  } else if (state == FIGHT_STAT_CLOSED) {
    endFight();
  }
}

void TowerPanel::reportFight() {
  const bool won = mFight->GetResult() == FIGHT_RESULT_WIN;
  const NetObjectPtr report = makeObject({{"p", kReport}, {"p1", int{won}}, {"FightUseItem", mFight->GetUseItem()}});
  if (won) report->put("fd", mFight->claimedDrops());
  send(report, "btnFight");
}

void TowerPanel::endFight() {
  // mFight is emptied before anything else, so from here on RecvWdd passes an answer straight to
  // RecvWddLogic.
  std::exchange(mFight, nullptr)->removeFromParent();
  mWorld.SetStat(WORLD_STAT_IDLE);
  mUi["paneWdd1"].touch(false);
  Audio::playMusic(kHubMusic);
  // An answer that is still on its way draws the floors when it comes.
  if (const NetObjectPtr reply = std::exchange(mWddReply, {})) RecvWddLogic(reply);
}

void TowerPanel::onClose() {
  // The heroes may hang in a storey of this panel, so they are detached before the map takes them
  // back. Panel::release calls this while the panel's widgets still stand.
  for (const auto& member : mWorld.map().party()) member.armature->removeFromParent();
  mWorld.map().returnParty();
}

}  // namespace velk
