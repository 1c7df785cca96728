/*
 * Shows the daily or the lifetime missions as cards, claims their rewards and leads to the places
 * where daily ones are done. Opening the panel or switching a tab asks for a set, and RecvMission
 * rebuilds the cards from the reply. A claim uses the same request with a "p" one higher, so its
 * reply takes the same path. The panel's touch is off from a tab switch until RecvMission runs.
 */
#include "hub/daily/MissionPanel.h"

#include <cmath>

#include "core/Sounds.h"
#include "hub/HubPanels.h"
#include "hub/daily/ListRows.h"
#include "hub/dungeons/DungeonPanel.h"
#include "hub/dungeons/TowerPanel.h"
#include "hub/heroes/SummonPanel.h"
#include "hub/stronghold/AltarPanel.h"

namespace velk {

using namespace GameTools;

namespace {

// The daily missions that have a place to go to.
enum Errand { kDungeon = 1, kRaid, kTower, kAltar, kSummon };

constexpr int kTabs = 2;
constexpr int kRaidHealth = 5;
constexpr float kTitleHeight = 0.7f;  // of a card's
constexpr std::string_view kNameBar = "img/ui_577.png";

// Gives the x at which the card's texts start.
float addPicture(const Ui& card, int id) {
  const Ui picture = card.add(Ui::makeImage(fmt::format("img/mis_{}.png", id)));
  picture.position(std::trunc(20 + picture.width() / 2), card.height() / 2 - 4);
  // The picture starts at 20, so a width of 100 ends at 120 and the texts start at 130, with a gap
  // of 10.
  return picture.width() + 30;
}

}  // namespace

void MissionPanel::menuMissionCallback() {
  if (EnterMissionMenu()) bar().slideOut([this] { callSendMissionRequest(); });
}

bool MissionPanel::EnterMissionMenu() {
  if (!enter("btnMissionClose")) return false;
  mUi.selectOnly("cbMission{}", kTabs, 0);
  for (int tab = 0; tab < kTabs; ++tab) {
    mUi("cbMission{}", tab).onToggle([this, tab](bool selected) { menuMissionCheckboxCallback(tab, selected); });
  }
  return true;
}

void MissionPanel::callSendMissionRequest(Set set) {
  request("Mission", server().sendMission(makeObject({{"p", int{set}}})));
}

void MissionPanel::menuMissionCheckboxCallback(int tab, bool selected) {
  playClick();
  // A tap on the tab that is already selected switches it off. Selecting it again keeps one tab
  // lit, and the return below avoids asking for the same list twice.
  mUi.selectOnly("cbMission{}", kTabs, tab);
  if (!selected) return;
  mUi.touch(false);
  callSendMissionRequest(tab == 0 ? kDaily : kLifetime);
}

void MissionPanel::RecvMission(const NetObjectPtr& reply) {
  // Comes before the refusal check, or a refused reply would leave the panel without touch.
  mUi.touch(true);
  if (alert().refused(reply)) return;
  user().saveRoleOf(reply);
  bar().showValues();

  if (ContainsKey(reply, "List")) {
    const int p = GetSfsInt(reply, "p");
    // 0 and 1 belong to the daily set, 10 and 11 to the lifetime set.
    const Set set = p == kDaily || p == kDaily + 1 ? kDaily : kLifetime;
    const auto missions = GetSfsObjects(reply, "List");
    const Ui list = clearCards(mUi["svMissions"], missions.size());
    for (int i = 0; const auto& mission : missions) fillCard(addCard(list, i++), mission, set);
    // Only a plain listing goes to the top. After a claim, where p is one more than the set, the
    // player stays at the same place in the list.
    if (p == set) list.scrollToTop();
  }
  if (ContainsKey(reply, "Reward")) user().ShowGains(StrToIdCounts(GetSfsString(reply, "Reward")));
}

void MissionPanel::fillCard(const Ui& card, const NetObjectPtr& mission, Set set) {
  const Vec2 title(set == kDaily ? addPicture(card, GetSfsInt(mission, "Id")) : 40, card.height() * kTitleHeight);
  const float barHeight = Ui::pictureSize(kNameBar).height;
  // The lift depends on the ribbon's height: one 40 high raises the name by 6.
  addNameBar(card, kNameBar, title, GetPlatformStr(GetSfsString(mission, "Name")), (barHeight - 28) / 2);

  const Ui description = card.add(Ui::makeLabel(GetPlatformStr(GetSfsString(mission, "Des")), 24, kCardInk));
  description.fitWidth(actionColumn(card) - 85 - title.x).align(Align::Left).anchor(0, 0.5f);
  // Below a ribbon 40 high, the description's middle lies 4 + 20 + 24 = 48 under the title's.
  description.position(title.x, title.y - (4 + barHeight / 2 + 24));

  addProgress(card, mission, set);

  const std::vector<int> numbers = StrToVector(GetSfsString(mission, "Reward"), ';');
  // "Reward" alternates items and counts: the numbers 5, 2, 7, 1 are two of item 5 and one of item
  // 7. A last number without a partner is left out both here and in the loop.
  ItemLine rewards(card, title.x, user().text(TEXT_REWARDS), static_cast<int>(numbers.size() / 2));
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) rewards.add(numbers[i], numbers[i + 1], "img/ui_588.png");
}

void MissionPanel::addProgress(const Ui& card, const NetObjectPtr& mission, Set set) {
  const int id = GetSfsInt(mission, "Id");
  const int done = GetSfsInt(mission, "PerNow");
  const int goal = GetSfsInt(mission, "PerMax");
  // With a goal of 5, a "PerNow" of 3 is in progress, 5 can be claimed, and -1 means that the
  // reward has been taken.
  const bool finished = done >= goal;
  const bool claimed = done < 0;
  const Vec2 middle(actionColumn(card), card.height() * kTitleHeight);

  card.add(Ui::makeImage(finished || claimed ? "img/ui_574.png" : "img/ui_572.png")).position(middle);
  if (finished) {
    const Ui button = addCardButton(card, fmt::format("btnMissionReward{}", id), "img/ui_575.png");
    button.onClick([this, button, set, id] { menuMissionRewardCallBack(button, set, id); });
  } else if (!claimed) {
    card.add(makeCardDigits(done)).anchor(1, 0.5f).position(middle.x - 10, middle.y);
    card.add(makeCardDigits(goal)).anchor(0, 0.5f).position(middle.x + 10, middle.y);
    // Lifetime missions have no place to go to, so an unfinished one shows just its numbers.
    if (set != kDaily) return;
    const Ui button = addCardButton(card, fmt::format("btnMissionGo{}", id), "img/ui_576.png");
    button.onClick([this, id] { menuGotoMissionCallBack(id); });
  }
}

void MissionPanel::menuMissionRewardCallBack(const Ui& button, Set set, int id) {
  // Hidden before the request goes out, so that a second tap can't claim again; the callback
  // brings the button back.
  button.active(false);
  request("Mission", server().sendMission(makeObject({{"p", set + 1}, {"p1", id}})), [button] { button.active(true); });
}

void MissionPanel::menuGotoMissionCallBack(int id) {
  // Checked before the panel closes, so a player with too little "Hp" gets the alert and stays on
  // the missions.
  if (id == kRaid && user().roleInt("Hp") < kRaidHealth) return alert().ShowAlert(TEXT_HP_LOW, ALERT_BUY_HP);
  menuMissionOutCallback();
  const HubPanels& panels = mWorld.panels();
  // An id without an errand only closes the panel.
  switch (id) {
    case kDungeon: return panels.dungeons->callSendGetFbRequest();
    case kRaid: return mWorld.menuXiangyaoCallback();
    case kTower: return panels.tower->menuWorldPressWDDCallback();
    case kAltar: return panels.altar->menuWorldPressJitanCallback();
    case kSummon: return panels.summon->EnterQingshenMenuFromWorld();
  }
}

}  // namespace velk
