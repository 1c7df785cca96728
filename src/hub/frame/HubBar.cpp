/*
 * Loads the hub's bar once and keeps its figures, buttons and dots in step with the role record.
 * refresh needs that record and does nothing without it; showDots and isBowlOnOffer rely on this
 * check. Health has a path of its own: a countdown asks the server for it, and recvHealth writes
 * the answer into the record, restarts the countdown and redraws the figure.
 */
#include "hub/frame/HubBar.h"

#include <algorithm>
#include <cstdlib>

#include "core/CUserData.h"
#include "hub/VantoGUIWorld.h"
#include "hub/heroes/SummonPanel.h"
#include "net/BrevaneServer.h"
#include "net/RequestCodes.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

// One day: 24 * 60 * 60 * 1000 milliseconds.
constexpr double kBowlLifeMs = 86'400'000;

constexpr std::string_view kSwitchedButtons[] = {
    "btnNantianmen", "btnXiuxian",  "btnBangpai", "btnBagua",   "btnJjc",     "btnMission", "btnJu",  "btnDefense",
    "btnScore",      "btnGongGao",  "btnMail",    "btnLong",    "btnFuben",   "btnTeam",    "btnBag", "btnChou",
    "btnFriend",     "btnXiangyao", "btnQuJing",  "btnHuodong", "btnQiandao", "btnReward",  "btnSys", "btnOpenChat"};

}  // namespace

HubBar::HubBar(VantoGUIWorld& world)
    : mWorld(world), mCountdown([] { BrevaneServer::getSingleton().sendGetItems(kHealthForHub); }) {
  // Called from the body because it starts mCountdown, which must be constructed by then.
  AddWorldUi();
}

void HubBar::AddWorldUi() {
  const CUserData& user = mWorld.user();
  mWorldUi = Ui::load("ui/uiWorld_1/uiWorld_1.json").addTo(mWorld.uiGroup());
  mWorldUi["labelUserName"].text(GameTools::GetPlatformStr(user.roleString("Name")));
  mCountdown.restart(mWorldUi, user.roleInt("Hp"), user.roleInt("Lv"), user.roleInt("HpReTime"));

  for (const Ui& button : mWorldUi.all({"btnBangpai", "btnJjc", "btnFriend", "btnNantianmen", "btnBagua"})) {
    button.enabled(false);
  }
  // This button takes no touches at all. setTouch therefore changes only its colour and leaves it
  // out of the switched list.
  mWorldUi["btnShanzhai"].enabled(false).touch(false);
  const Ui glint = mWorldUi["btnHuodong"].add(Ui::makeImage("img/ui_809.png"), 100, 100).opacity(0);
  // Starting from invisible, the glint fades in for one second and out for one second, without
  // end.
  glint.run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
}

void HubBar::showValues() {
  const CUserData& user = mWorld.user();
  const NetObjectPtr role = user.GetRoleData();
  if (!role) return;
  // Experience and health are drawn against the level, so without a level in the record neither is
  // touched.
  if (role->contains("Lv")) {
    const int level = role->getInt("Lv");
    mWorldUi["labelLv"].text(level);
    if (role->contains("TeamExp")) showTeamExp(mWorldUi, role->getInt("TeamExp"), level);
    if (role->contains("Hp")) showHealth(mWorldUi, role->getInt("Hp"), level);
  }
  mWorldUi["labelYuanbao"].text(user.GetItemNum(ITEM_YUANBAO));
  mWorldUi["labelTongqian"].text(user.GetItemNum(ITEM_TONGQIAN));
}

void HubBar::refresh() {
  if (!mWorld.user().GetRoleData()) return;
  // These buttons are only switched off here; nothing in refresh brings one back.
  if (mWorld.user().roleInt("FirstPay") == 0) mWorldUi["btnHuodong"].active(false);
  if (!isBowlOnOffer()) mWorldUi["btnJu"].active(false);
  showValues();
  showDots();
}

bool HubBar::isBowlOnOffer() const {
  const NetObjectPtr role = mWorld.user().GetRoleData();
  const auto now = static_cast<double>(role->getLong("SvrMiSec"));
  // The creation time is text holding a decimal number of milliseconds. Text that does not start
  // with a number gives 0, which makes the role look far older than a day and ends the offer.
  const auto created = static_cast<double>(std::strtoll(role->getString("CreateTime").c_str(), nullptr, 10));
  return role->getInt("JubaopenCount") != 0 && now - created <= kBowlLifeMs;
}

void HubBar::showDots() {
  const CUserData& user = mWorld.user();
  if (const auto stronghold = user.GetRoleData()->findObject("Shanzhai");
      stronghold && stronghold->contains("DefenseNewAlert")) {
    // A flag of 1 from the server lights the dot whatever the stored count is; with any other
    // value the stored count decides. When the record lacks the flag, the dot stays as it was.
    SetDefenseAlert(stronghold->getInt("DefenseNewAlert") == 1 ? 1 : user.GetDefenseAlert());
  }
  if (user.holdsAnyOf(ITEM_TAOZI, ITEM_LAST_TAOZI)) mWorldUi["imgXiuxianDot"].visible(true);
  if (user.GetItemNum(ITEM_YUANBAO) >= SummonPanel::kSinglePrice) mWorldUi["imgChouDot"].visible(true);
  // One 0 in the task list is enough for the dot: 1, 0, 2 lights it, 1, 2 does not.
  mWorldUi["imgMissionDot"].visible(std::ranges::count(GameTools::StrToVector(user.roleString("Task")), 0) > 0);
}

void HubBar::SetDefenseAlert(int count) { mWorldUi["imgDefenseDot"].visible(count > 0); }

void HubBar::recvHealth(const NetObjectPtr& reply) {
  const int hp = reply->getInt("Hp");
  const int level = mWorld.user().roleInt("Lv");
  // Otherwise the next refresh would take the point away again, and every health check would go on refusing.
  if (const NetObjectPtr role = mWorld.user().GetRoleData()) role->put("Hp", hp);
  mCountdown.restart(mWorldUi, hp, level, reply->getInt("HpReTime"));
  showHealth(mWorldUi, hp, level);
}

void HubBar::setTouch(bool on) {
  const Shader shader = on ? Shader::Color : Shader::Gray;
  for (const std::string_view name : kSwitchedButtons) mWorldUi[name].touch(on).shader(shader);
  mWorldUi["btnShanzhai"].shader(shader);
}

void HubBar::slideIn() {
  mOut = false;
  // The opposite animation is stopped first, so that the two do not pull the bar both ways when it
  // turns back halfway.
  mWorldUi.stop("Out").play("In");
}

void HubBar::slideOut(std::function<void()> then) {
  // Set before the slide begins, so isOut is already true while the bar is still leaving.
  mOut = true;
  mWorld.transition(mWorldUi.stop("In"), "Out", std::move(then));
}

}  // namespace velk
