/*
 * Runs the game as a state machine: each `DoLogic` call looks after the pending request and the
 * exit request, then runs the one method that belongs to `mGameStat`. Many states come in pairs,
 * one that puts a screen up and one that polls it until its status says it is done. `goTo` only
 * stores the next state, which runs on the next pass. Screens are registered in
 * `mServer.screens()`, and the channel's callbacks likewise leave a status or state behind for a
 * later pass to act on.
 */
#include "app/CGame.h"

#include "battle/view/VantoGUIFight.h"
#include "board/VantoGUIFbMap.h"
#include "core/Sounds.h"
#include "entry/VantoGUIChat.h"
#include "entry/VantoGUICreateRole.h"
#include "entry/VantoGUIExamplesRegisterScene.h"
#include "entry/VantoGUIStory.h"
#include "entry/VantoGUITeachFight.h"
#include "hub/VantoGUIWorld.h"
#include "net/BrevaneServer.h"
#include "net/GameProxy.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

using TitleScreen = VantoGUIExamplesRegisterScene;

constexpr const char* kProductCode = "velk";
constexpr std::uint32_t kReplyTimeoutMs = 300'000'000;
constexpr int kNextRaid = 1;
constexpr int kReportFight = 1;

// Only an account's first login takes the tutorial's own screens; the hub teaches the rest.
GameStat firstState(const CUserData& user) {
  if (user.roleInt("LoginCount") != 0) return GAME_STAT_WORLD_CREATE;
  const int step = user.GetTeachStep();
  // A tutorial cut short resumes at the step it reached: the opening story before the fight is
  // done, the naming right after it, the first dungeon once named. Other steps go to the hub.
  if (step < TEACH_STEP_FIGHT_DONE) return GAME_STAT_STORY0;
  if (step == TEACH_STEP_FIGHT_DONE) return GAME_STAT_STORY1;
  return step == TEACH_STEP_NAMED ? GAME_STAT_FIRST_FB : GAME_STAT_WORLD_CREATE;
}

}  // namespace

// Keeps a bare reference, so the game must outlive the last callback.
class CGame::XMUserListenerImpl : public XMUserListener {
 public:
  explicit XMUserListenerImpl(CGame& game) : mGame(game) {}

  void onLoginSuccess(const XMUser& user, const std::string&) override {
    Log::debug("Logged in through the channel {}", GameProxy::GetChannelLabel());
    mGame.mUserData.mSdkUser = user;
    // The title may have been replaced by the time the channel answers, hence the test. Only the
    // status changes here; `runSdkLogin` goes on from it.
    if (auto* title = mGame.screen<TitleScreen>()) title->SetStat(LOGIN_STAT_SDK_LOGIN_SUCCESS);
  }

  // A failed login is handled as a logout: the channel user is dropped, and the new title screen
  // makes `runSdkLogin` ask again.
  void onLoginFailed(const std::string&, const std::string& customParams) override { onLogout(customParams); }

  void onLogout(const std::string&) override {
    mGame.mUserData.mSdkUser.reset();
    mGame.backToLogin();
  }

 private:
  CGame& mGame;
};

class CGame::ExitCallBackImpl : public ExitCallBack {
 public:
  explicit ExitCallBackImpl(CGame& game) : mGame(game) {}

  void onGameExit() override { quitGame(); }
  void onNo3rd() override { mGame.mUserData.ShowQuit(true); }

 private:
  CGame& mGame;
};

CGame::CGame(BrevaneServer& server) : mServer(server), mExitCallBack(std::make_shared<ExitCallBackImpl>(*this)) {}

CGame::~CGame() { GameProxy::Logout(kProductCode); }

// Has to be called before the first `DoLogic` that shows a screen, since screens are added to and
// looked up in `mGameLayer`.
void CGame::SetGameLayer(Handle<Node> layer) {
  mGameLayer = mUserData.mGameLayer = layer;
  mUiGroup = layer->add(TouchGroup::create(), TAG_UI_GROUP, TAG_UI_GROUP);
  mUserData.ReadStr();
  mUserData.AddQuit(*layer);
}

void CGame::DoLogic() {
  // Comes before `runState`, so a request that has timed out brings up the login screen in this
  // same pass.
  watchRequest();
  watchExitRequest();
  runState();
}

// May be called from a callback or in the middle of a pass: it leaves the old screen in place
// until `showLoginScreen` replaces it.
void CGame::backToLogin() {
  mServer.ResetConnection();
  mUserData.ShowCloudOut();  // the reply that would have parted the clouds is not coming
  goTo(GAME_STAT_LOGIN_SCREEN);
}

void CGame::watchRequest() {
  // One of the two branches runs on every pass, so `StopLoading` and `ShowLoading` must both bear
  // being called repeatedly.
  if (!mUserData.mSvrWait) {
    mUserData.StopLoading();
    return;
  }
  mUserData.ShowLoading(false);
  if (CUserData::nowStamp() - mUserData.mSvrWaitTime > kReplyTimeoutMs) {
    backToLogin();
    mUserData.MarkAnswered();
  }
}

void CGame::watchExitRequest() {
  if (mUserData.mExitReq != EXIT_REQ_ASKED) return;
  GameProxy::Exit(mExitCallBack);
  // Leaving the asked state keeps the next pass from calling `Exit` again.
  mUserData.mExitReq = EXIT_REQ_DIALOG_STARTED;
}

void CGame::runState() {
  switch (mUserData.mGameStat) {
    case GAME_STAT_START: return start();
    case GAME_STAT_LOGIN_SCREEN: return showLoginScreen();
    case GAME_STAT_SDK_LOGIN: return runSdkLogin();
    case GAME_STAT_GATE_LOGIN: return loginAtGate();
    case GAME_STAT_SDK_VERIFY: return verifySdkUser();
    case GAME_STAT_SDK_VERIFY_WAIT: return;  // the reply picks one of the next two
    case GAME_STAT_SDK_VERIFY_OK: return goTo(GAME_STAT_SERVER_SELECT);
    case GAME_STAT_SDK_VERIFY_FAIL: return waitForNewLogin();
    case GAME_STAT_SERVER_SELECT: return selectServer();
    case GAME_STAT_ROLES: return showRoleScreen();
    case GAME_STAT_ROLES_WAIT: return waitForRoles();
    case GAME_STAT_CHAT_JOIN: return joinRoom();
    case GAME_STAT_ENTER_GAME: return enterGame();
    case GAME_STAT_STORY0: return showOpeningStory();
    case GAME_STAT_STORY0_RUN: return runOpeningStory();
    case GAME_STAT_TEACH_FIGHT: return runTeachFight();
    case GAME_STAT_STORY1: return showNaming();
    case GAME_STAT_STORY1_RUN: return runNaming();
    case GAME_STAT_FIRST_FB: return enterFirstDungeon();
    case GAME_STAT_WORLD_CREATE: return showHub();
    case GAME_STAT_WORLD: return runHub();
    case GAME_STAT_FB_CREATE: return showBoard();
    case GAME_STAT_FB: return runBoard();
    case GAME_STAT_TEAM_FIGHT_CREATE: return showTeamFight();
    case GAME_STAT_TEAM_FIGHT: return runTeamFight();
  }
}

void CGame::goTo(GameStat state) {
  Log::debug("Game state {}", int{state});
  mUserData.mGameStat = state;
}

template <class Screen, class... Args>
std::shared_ptr<Screen> CGame::showScreen(Args&... args) {
  // The old screen goes first, so that TAG_SCREEN finds only the new one. This also clears the
  // server's current screens, so callers must register the new screen after this method returns,
  // not before.
  removeScreen();
  auto screen = std::make_shared<Screen>(args...);
  mGameLayer->add(screen, std::is_same_v<Screen, TitleScreen> ? 2 : 1, TAG_SCREEN);
  return screen;
}

void CGame::removeScreen() {
  mServer.screens().clearCurrent();
  mGameLayer->removeChild(TAG_SCREEN);
}

template <class Screen>
Screen* CGame::screen() const {
  // Gives null when the screen that is up is of another type; `waitForNewLogin` and `selectServer`
  // rely on that. Callers that do not test it count on an earlier state having put their screen
  // up.
  return mGameLayer->child<Screen>(TAG_SCREEN);
}

// The part of a launch that is done once: no `goTo` in this class leads back here, so a return to
// the login screen keeps the tables read now.
void CGame::start() {
  setDefaultVolumes();
  GameTools::SeedRand(Clock::seed());
  mUserData.ReadItem();
  mUserData.ReadSkill();
  mUserData.ReadBuff();
  mServer.SetData(&mUserData);
  goTo(GAME_STAT_LOGIN_SCREEN);
}

void CGame::showLoginScreen() {
  const auto title = showScreen<TitleScreen>(mUserData);
  title->SetStat(LOGIN_STAT_SDK_LOGIN_START);
  mServer.screens().mRegister = title;
  goTo(GAME_STAT_SDK_LOGIN);
}

void CGame::runSdkLogin() {
  auto* title = screen<TitleScreen>();
  // The title's status splits this state into steps: start, running, success, connecting. Moving
  // to running before the channel is asked makes the request go out once, however many passes the
  // answer takes.
  if (title->GetStat() == LOGIN_STAT_SDK_LOGIN_START) {
    Log::debug("Asking the channel for a login");
    title->SetStat(LOGIN_STAT_SDK_LOGIN_RUNNING);
    mUserListener = std::make_shared<XMUserListenerImpl>(*this);
    GameProxy::SetUserListener(mUserListener);
    GameProxy::Login(kProductCode);
  } else if (title->GetStat() == LOGIN_STAT_SDK_LOGIN_SUCCESS) {
    title->SetStat(LOGIN_STAT_CONNECTING);
    // After a refusal on the way in the earlier connection may still be up and logged in.
    if (mServer.isConnected()) mServer.resetClient();
    // `connectToServer` is given no address, so the address has to be saved first.
    mServer.SaveAddr(mServer.settings().loginHost, mServer.settings().loginPort);
    mServer.connectToServer();
    goTo(GAME_STAT_GATE_LOGIN);
  }
}

bool CGame::login() {
  // False while the connection is still being made, which lets `loginAtGate` and `selectServer`
  // simply try again on the next pass.
  if (!mServer.isConnected() || !mUserData.mSdkUser) return false;
  const std::string& userId = mUserData.mSdkUser->userId;
  return mServer.login(userId, derivePassword(kClientVersion, mServer.settings().passwordInfix, userId),
                       LOGIN_TYPE_SDK);
}

void CGame::loginAtGate() {
  if (!login()) return;
  // This status lasts through the verifying states; `selectServer` starts from it.
  screen<TitleScreen>()->SetStat(LOGIN_STAT_GAME_LOGIN_SENT);
  goTo(GAME_STAT_SDK_VERIFY);
}

void CGame::verifySdkUser() {
  if (!mServer.GetLogin()) return;
  // The user is present here: `onLogout`, which drops it, also moves the game out of this state.
  const XMUser& user = *mUserData.mSdkUser;
  mServer.GetChannelUserId(user.productCode, user.channelId, user.userId, user.token);
  goTo(GAME_STAT_SDK_VERIFY_WAIT);
}

// The title screen tells of the refusal, and its start button begins again; a login that asks without end would
// only be refused without end.
void CGame::waitForNewLogin() {
  if (!screen<TitleScreen>()) backToLogin();
}

void CGame::selectServer() {
  auto* title = screen<TitleScreen>();
  // Only a stray "SdkLogin" reply leads here from another screen.
  if (!title) return backToLogin();
  // Takes one step a pass. After a reconnect the title goes to server login, stays there until
  // `login` succeeds, and then the roles follow. `GetSvr` has to change the status itself, or it
  // is called again on every pass.
  switch (title->GetStat()) {
    case LOGIN_STAT_GAME_LOGIN_SENT: return title->GetSvr();
    case LOGIN_STAT_SERVER_RECONNECT: return title->SetStat(LOGIN_STAT_SERVER_LOGIN);
    case LOGIN_STAT_SERVER_LOGIN:
      if (login()) title->SetStat(LOGIN_STAT_LOGGED_IN);
      return;
    case LOGIN_STAT_LOGGED_IN: return goTo(GAME_STAT_ROLES);
    default: return;
  }
}

void CGame::showRoleScreen() {
  const auto roles = showScreen<VantoGUICreateRole>();
  mServer.screens().mCreateRole = roles;
  goTo(GAME_STAT_ROLES_WAIT);
  mServer.sendRecvRolesRequest(mUserData.mSvrId);
  roles->SetStat(CREATEROLE_STAT_WAIT_ROLES);
}

void CGame::waitForRoles() {
  if (screen<VantoGUICreateRole>()->GetStat() == CREATEROLE_STAT_ROLES_OK) goTo(GAME_STAT_CHAT_JOIN);
}

void CGame::joinRoom() {
  // The chat is not added under TAG_SCREEN, so changing screens does not remove it; `mChat` keeps
  // it alive.
  mChat = std::make_shared<VantoGUIChat>();
  mServer.screens().mChat = mChat;
  mServer.sendJoinRoomRequest(0);
  goTo(GAME_STAT_ENTER_GAME);
}

void CGame::enterGame() {
  // Polls until both the reply and the joined room are there, because `firstState` reads role
  // data.
  if (!mUserData.mSvrBack || !mServer.GetJoinRoom()) return;
  mServer.screens().mCreateRole.reset();
  goTo(firstState(mUserData));
}

// The fight's description comes while the player reads.
void CGame::showOpeningStory() {
  mServer.sendTeachFight();
  const auto story = showScreen<VantoGUIStory>(mUserData);
  story->SetStory(STORY_PAGE_OPENING);
  goTo(GAME_STAT_STORY0_RUN);
}

void CGame::runOpeningStory() {
  auto* story = screen<VantoGUIStory>();
  if (story->GetStat() != STORY_STAT_DONE) return story->DoLogic();
  // `showScreen` removes the story from the layer, so the `story` pointer must not be used after
  // this.
  mServer.screens().mTeachFight = showScreen<VantoGUITeachFight>(mUserData);
  goTo(GAME_STAT_TEACH_FIGHT);
}

void CGame::runTeachFight() {
  auto* fight = screen<VantoGUITeachFight>();
  if (fight->GetStat() != TEACH_STAT_DONE) return fight->DoLogic();
  removeScreen();
  mUserData.SetTeachStep(TEACH_STEP_FIGHT_DONE);
  mServer.sendTeachFight();
  goTo(GAME_STAT_STORY1);
}

void CGame::showNaming() {
  const auto story = showScreen<VantoGUIStory>(mUserData);
  mServer.screens().mStory = story;
  // Turning the page opens the naming form.
  story->SetStory(STORY_PAGE_NAMING);
  goTo(GAME_STAT_STORY1_RUN);
}

void CGame::runNaming() {
  auto* story = screen<VantoGUIStory>();
  if (story->GetStat() != STORY_STAT_DONE) return story->DoLogic();
  removeScreen();
  goTo(GAME_STAT_FIRST_FB);
}

void CGame::enterFirstDungeon() {
  removeScreen();
  mServer.sendEnterFbRequest(mUserData.GetFbIndex());
  goTo(GAME_STAT_FB_CREATE);
}

void CGame::showHub() {
  const auto hub = showScreen<VantoGUIWorld>(mUserData);
  mServer.screens().mWorld = hub;
  goTo(GAME_STAT_WORLD);
  mServer.sendGetWorld();
}

void CGame::runHub() {
  auto* hub = screen<VantoGUIWorld>();
  switch (hub->GetStat()) {
    case WORLD_STAT_CREATED: break;
    // Both kinds of dungeon share the board; `enterNextDungeon` tells them apart later by the
    // role's "Sz" flag.
    case WORLD_STAT_ENTER_SZ:
    case WORLD_STAT_ENTER_FB:
      removeScreen();
      goTo(GAME_STAT_FB_CREATE);
      break;
    case WORLD_STAT_ENTER_TEAM_FB:
      removeScreen();
      goTo(GAME_STAT_TEAM_FIGHT_CREATE);
      break;
    default: hub->DoLogic();
  }
}

void CGame::showBoard() {
  const auto board = showScreen<VantoGUIFbMap>(mUserData);
  mServer.screens().mFbMap = board;
  goTo(GAME_STAT_FB);
}

void CGame::runBoard() {
  const int result = screen<VantoGUIFbMap>()->DoLogic();
  if (result == FBMAP_STAT_NEXT_FB) {
    // The new board is registered before the request goes out, so the reply finds it and not the
    // finished one.
    showBoard();
    enterNextDungeon();
  } else if (result == FBMAP_STAT_LEAVE) {
    removeScreen();
    goTo(GAME_STAT_WORLD_CREATE);
  }
}

void CGame::enterNextDungeon() {
  if (mUserData.roleBool("Sz")) {
    mUserData.ShowCloudLoading();
    mServer.sendEnterShanzhaiRequest(makeObject({{"p", kNextRaid}}));
  } else {
    // Whole division drops the place within the chapter, and 1 is added to it. With ten indexes a
    // chapter, 57 would give 5 + 1 = 6.
    mServer.sendEnterFbRequest(mUserData.GetFbIndex() / kIndexesPerChapter + 1);
  }
}

void CGame::showTeamFight() {
  const auto fight = showScreen<VantoGUIFight>(mUserData);
  mServer.screens().mFight = fight;
  // The fight is fed from data already stored in `mTeamFbData`; no request is sent from here, so
  // it must be filled before this state.
  fight->RecvTeamFb(mUserData.mTeamFbData);
  goTo(GAME_STAT_TEAM_FIGHT);
}

void CGame::runTeamFight() {
  auto* fight = screen<VantoGUIFight>();
  const int state = fight->DoLogic();
  if (state == FIGHT_STAT_OVER) {
    // Only a win or a loss is reported to the server, and only a win carries the claimed drops.
    // Any other result shows the end of the fight and sends nothing.
    const auto result = fight->GetResult();
    fight->ShowFightEnd(result, /*okAtOnce=*/true);
    if (result == FIGHT_RESULT_WIN) {
      mServer.sendTeamFbFight(makeObject({{"p", kReportFight}, {"p1", 1}, {"fd", fight->claimedDrops()}}));
    }
    if (result == FIGHT_RESULT_LOSE) mServer.sendTeamFbFight(makeObject({{"p", kReportFight}, {"p1", 0}}));
    // Without this change of status the next pass would find the fight over again and send a
    // second report. The screen then stays up until its status is closed.
    fight->SetStat(FIGHT_STAT_REPORTED);
  } else if (state == FIGHT_STAT_CLOSED) {
    removeScreen();
    goTo(GAME_STAT_WORLD_CREATE);
  }
}

}  // namespace velk
