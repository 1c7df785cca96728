#include "hub/VantoGUIWorld.h"

#include <algorithm>

#include "core/CUserData.h"
#include "core/Sounds.h"
#include "core/Tags.h"
#include "core/UnitLooks.h"
#include "core/model/Random.h"
#include "core/model/TextRows.h"
#include "entry/VantoGUIChat.h"
#include "hub/HubPanels.h"
#include "hub/dungeons/TowerPanel.h"
#include "hub/frame/HubAlert.h"
#include "hub/frame/HubBar.h"
#include "hub/guide/HubDialog.h"
#include "hub/guide/HubTutorial.h"
#include "hub/heroes/CultivationPanel.h"
#include "hub/heroes/SummonPanel.h"
#include "hub/shop/ShopPanel.h"
#include "hub/stronghold/Harvest.h"
#include "hub/stronghold/StrongholdMap.h"
#include "net/BrevaneServer.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

constexpr int kUiGroupTag = 9000;
constexpr int kChatTag = 60000;
constexpr int kShieldZ = Z_ALERT_MASK - 1;
constexpr float kIdleSpeed = 0.8333f;

// Holds all touches off for as long as it lives.
class RaisedShield {
 public:
  explicit RaisedShield(const Ui& shield) : mShield(shield.active(true)) {}
  RaisedShield(const RaisedShield&) = delete;
  RaisedShield& operator=(const RaisedShield&) = delete;
  ~RaisedShield() { mShield.active(false); }

 private:
  Ui mShield;
};
constexpr float kArrivalSeconds = 0.2f;
constexpr const char* kPanelFramePictures[] = {"img/kit/panel.png", "img/kit/header.png", "img/kit/footer.png",
                                               "img/kit/backdrop.png"};

}  // namespace

VantoGUIWorld::VantoGUIWorld(CUserData& userData) : mUserData(userData) {
  Audio::playMusic(kHubMusic);
  setDefaultVolumes();
  onTouch([this](const Touch& touch) {
    if (mDialog && touch.phase == TouchPhase::Began) mDialog->PressDialog(false);
  });
}

VantoGUIWorld::~VantoGUIWorld() = default;

void VantoGUIWorld::RecvJoinRoom(const NetObjectPtr& reply) {
  if (reply->getInt("code") != 0 || mStat != WORLD_STAT_CREATED) return;
  mStat = WORLD_STAT_IDLE;
  mMap = std::make_unique<StrongholdMap>(*this);
  mDialog = std::make_unique<HubDialog>(*this);
  mUiGroup = add(TouchGroup::create(), kUiGroupTag, kUiGroupTag);
  mShield = mUiGroup.add(Ui::makePanel(kDesignSize), kShieldZ).name("paneShield").active(false);
  mBar = std::make_unique<HubBar>(*this);
  mAlert = std::make_unique<HubAlert>(*this);
  mTutorial = std::make_unique<HubTutorial>(*this);
  mPanels = std::make_unique<HubPanels>(*this);
  mPanels->wireButtons();
  EnterWorldUi();
  mPanels->harvest->start(reply);
  mPanels->shop->resumeRecharge();
  mBar->ui()["imgMailDot"].visible(reply->intOr("Mail") > 0);
  // Lines that came while there was no hub to show them: on a board, or before this hub was built.
  if (const auto chat = BrevaneServer::getSingleton().screens().mChat.lock()) NewMsg(chat->GetNewMsgCount());
  prepareForPanels();
}

// The hub itself appears whole. What opens over it is streamed, onto a frame that is always at hand.
void VantoGUIWorld::prepareForPanels() {
  for (const char* picture : kPanelFramePictures) mPanelFrame.push_back(Texture::prefetch(picture));
  Audio::preloadEffect(kClickSound);
  timers().after("stream", kArrivalSeconds, [this] { mUiGroup.node()->setStreamed(true); });
}

void VantoGUIWorld::onReply(HubReply kind, const NetObjectPtr& params) {
  if (kind == HubReply::RecvJoinRoom) RecvJoinRoom(params);
  if (mPanels) mPanels->route(kind, params);
}

void VantoGUIWorld::DoLogic() {
  if (!mPanels) return;
  mPanels->tower->DoLogic();
  // Whatever sent the bar away has come to nothing: a refused request, or a way out of a panel that led nowhere.
  if (mBar->isOut() && !isCovered() && mAwaited.empty()) {
    mStat = WORLD_STAT_IDLE;
    EnterWorldUi();
  }
}

void VantoGUIWorld::EnterWorldUi() {
  mMap->refresh();
  mBar->refresh();
  mBar->slideIn();
  if (runAfterCommand() || mTutorial->startLesson()) return;
  SetWorldTouchEnable(true);
  mTutorial->offerHint();
}

bool VantoGUIWorld::runAfterCommand() {
  const int command = mUserData.GetAfterCmd(0);
  const int argument = mUserData.GetAfterCmd(1);
  if (command < AFTER_CMD_BUY_HP) return false;
  // One that this hub does not know is kept for another, and still takes the place of the lessons and the hint.
  if (command > AFTER_CMD_SHOP) return true;
  mUserData.ResetAfterCmd();
  switch (command) {
    case AFTER_CMD_BUY_HP:
      playClick();
      mPanels->shop->menuPressAddHpCallback();
      break;
    case AFTER_CMD_XIUXIAN_LEVEL: mPanels->cultivation->openPage(XIUXIAN_LEVEL_PAGE, argument); break;
    case AFTER_CMD_XIUXIAN_SKILL: mPanels->cultivation->openPage(XIUXIAN_SKILL_PAGE, 0); break;
    case AFTER_CMD_XIUXIAN_DOT: mPanels->cultivation->openPage(XIUXIAN_BOOK_PAGE, 0); break;
    case AFTER_CMD_XIUXIAN_STAR: mPanels->cultivation->openPage(XIUXIAN_STAR_PAGE, 0); break;
    case AFTER_CMD_QINGSHEN: mPanels->summon->EnterQingshenMenuFromWorld(); break;
    case AFTER_CMD_SHOP: mPanels->shop->openPage(kRechargePage); break;
  }
  return true;
}

void VantoGUIWorld::SetWorldTouchEnable(bool on) {
  mMap->setTouch(on);
  mUiGroup.touch(on);
  // Only this layer can turn a dialog's page.
  setTouchEnabled(on || mDialog->isShown());
  mBar->setTouch(on);
}

std::shared_ptr<void> VantoGUIWorld::raiseShield() {
  std::shared_ptr<void> share = mShieldShares.lock();
  if (!share) {
    share = std::make_shared<RaisedShield>(mShield);
    mShieldShares = share;
  }
  return share;
}

void VantoGUIWorld::transition(const Ui& layout, std::string_view animation, Callback then) {
  // The callback holds the share, so the shield also drops when an animation is cut short.
  layout.play(animation, [share = raiseShield(), then = std::move(then)] { then(); });
}

void VantoGUIWorld::await(std::string command, bool sent, Callback undo) {
  if (sent) {
    mAwaited.push_back({std::move(command), std::move(undo)});
    return;
  }
  // The sender goes on to take its touches away after this call.
  timers().after(command, 0, [this, undo = std::move(undo)] {
    if (undo) undo();
    giveTouchesBack();
  });
}

void VantoGUIWorld::onAnswered(const std::string& command, const NetObjectPtr& params) {
  const auto found = std::ranges::find(mAwaited, command, &Awaited::command);
  if (found == mAwaited.end()) return;
  const Callback undo = std::move(found->undo);
  mAwaited.erase(found);
  if (undo && params->intOr("code", -1) != 0) undo();
  giveTouchesBack();
}

void VantoGUIWorld::giveTouchesBack() {
  if (mDialog->isShown()) return;
  if (isCovered()) {
    mUiGroup.touch(true);
  } else {
    SetWorldTouchEnable(true);
  }
}

bool VantoGUIWorld::isCovered() const {
  return mPanels->anyOpen() || mAlert->isShown() || mDialog->isShown() || !mShieldShares.expired();
}

void VantoGUIWorld::OnArmAniEnd(Armature& armature, const std::string& event) {
  if (event == "standend") {
    if (GameTools::GetRandNum(100) <= 9) armature.setSpeed(kIdleSpeed).play(kCheer);
  } else if (event == "xiaoend" || event == "attack1end" || event == "cast1end") {
    armature.setSpeed(kIdleSpeed).play(kStand);
  } else if (event == "remove") {
    armature.removeFromParent();
  }
}

void VantoGUIWorld::menuXiangyaoCallback() {
  mBar->ui()["btnXiangyao"].touch(false);
  if (mUserData.roleInt("Hp") < 1) {
    mAlert->ShowAlert(TEXT_HP_LOW, ALERT_BUY_HP);
    return;
  }
  const bool sent = BrevaneServer::getSingleton().sendEnterShanzhaiRequest(makeObject({{"p", 0}}));
  await("playerEnterSz", sent);
  if (sent) mUserData.ShowCloudLoading();
}

void VantoGUIWorld::NewMsg(int count) {
  if (mBar) mBar->ui()["nMsgChat"].text(count).visible(count != 0);
}

void VantoGUIWorld::menuOpenChatCallback() {
  const auto chat = std::dynamic_pointer_cast<VantoGUIChat>(BrevaneServer::getSingleton().screens().mChat.lock());
  if (!chat) return;
  chat->SetName(mUserData.roleString("Name"));
  chat->ResetNewMsg();
  NewMsg(0);
  SetWorldTouchEnable(false);
  // A late reply turns the UI group's touch on again, and nothing may open under the chat then.
  mChatShare = raiseShield();
  chat->SetWorld([world = Handle<VantoGUIWorld>(this)] {
    if (world) world->RemoveChat();
  });
  add(chat, kChatTag, kChatTag);
}

void VantoGUIWorld::RemoveChat() {
  removeChild(kChatTag, Cleanup::No);
  mChatShare.reset();
  SetWorldTouchEnable(true);
}

}  // namespace velk
