/*
 * Runs the title screen as a small state machine around mStat. GetSvr asks for the server list;
 * RecvSvr keeps the list and either connects at once to the last server or lights the quick start
 * button for a suggested one. quickStart then connects to the server whose id is in
 * mUserData.mSvrId. In any state but LOGIN_STAT_QUICK_START the same button starts the login over
 * instead.
 */
#include "entry/VantoGUIExamplesRegisterScene.h"

#include <algorithm>

#include "core/CUserData.h"
#include "core/HostTools.h"
#include "core/Sounds.h"
#include "net/BrevaneServer.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

constexpr int kNoServer = -1;
// A server's name is outlined by numbered copies behind it.
constexpr int kOutlineCopies = 4;

// The address is saved first, because connectToServer is not given one.
void connectTo(const NetObject& entry) {
  BrevaneServer& server = BrevaneServer::getSingleton();
  server.SaveAddr(entry.getString("SvrIp"), entry.getInt("SvrPort"));
  server.connectToServer();
}

}  // namespace

void VantoGUIExamplesRegisterScene::onEnter() {
  mStat = LOGIN_STAT_SHOWN;
  mUi = Ui::load("ui/uiLogin_1/uiLogin_1.json").addTo(add(TouchGroup::create()));
  mUi["labelVer"].text(kClientVersion);
  mUi["paneSvr"].active(false);
  mUi["paneUiLoginTip"].enabled(false);
  mUi["btnDownload"].pressEffect().enabled(false).onTap([this] { download(); });
  mUi["btnQuickStart"].onTap([this] { quickStart(); });
  // Accounts belong to the channel SDK, so the form is never used.
  for (Ui widget : mUi.all({"inputName", "inputPwd", "btnLogin", "btnReg"})) widget.touch(false);
  // The button stays dark until ShowLogin, which a server list, a refusal or an SDK error brings
  // about.
  HideLogin();
}

void VantoGUIExamplesRegisterScene::ShowLogin() {
  mUi["paneReg"].active(true).bright(true);
  mUi["btnQuickStart"].pressEffect().enabled(true).usable(true);
  mUi["paneSvr"].active(false);
}

void VantoGUIExamplesRegisterScene::HideLogin() {
  mUi["paneReg"].active(false);
  mUi["btnQuickStart"].pressEffect(false).enabled(false).touch(false);
}

void VantoGUIExamplesRegisterScene::ShowVersion() {
  mUi["paneUiLoginTip"].enabled(true).visible(true);
  mUi["btnDownload"].enabled(true);
}

// The reason takes the place of the server's name. mStat stays as it is, so it still decides what
// the relit button does.
void VantoGUIExamplesRegisterScene::ShowRefusal(std::string_view why) {
  SetNowSvrName("labelSvrName", why);
  ShowLogin();
}

void VantoGUIExamplesRegisterScene::SetLoginTouchEnable(bool on) {
  mUi["paneReg"].usable(on);
  mUi["btnQuickStart"].usable(on);
}

// Writes the label and its copies together: "labelSvrName" also sets "labelSvrName0" to
// "labelSvrName3". Setting the label alone would leave the old text as its outline.
void VantoGUIExamplesRegisterScene::SetNowSvrName(std::string_view name, std::string_view text) {
  mUi[name].text(text);
  for (int i = 0; i < kOutlineCopies; ++i) mUi("{}{}", name, i).text(text);
}

void VantoGUIExamplesRegisterScene::GetSvr() {
  BrevaneServer::getSingleton().sendGetSvrRequest();
  mStat = LOGIN_STAT_WAIT_SERVER_LIST;
}

// Goes straight back to the server that the player used last; without one, offers the recommended server.
void VantoGUIExamplesRegisterScene::RecvSvr(const NetObjectPtr& reply) {
  // Kept beyond this call, since quickStart looks the chosen server up in it.
  mServers = reply->getArray("SvrList");
  SetLoginTouchEnable(false);
  mUi["paneSvr"].active(true);
  SetNowSvrName("labelSvrName", "");

  const int last = reply->getInt("LastSvrId");
  int recommended = kNoServer;
  bool found = false;
  for (const NetObjectPtr& entry : *mServers) {
    const std::string& name = entry->getString("SvrName");
    const int id = entry->getInt("SvrId");
    SetNowSvrName("labelSvrList", name);
    // If several entries are recommended, the last of them counts.
    if (entry->getInt("rec") != 0) {
      recommended = id;
      SetNowSvrName("labelSvrListRec", name);
      // Once the last server is found, a recommended entry further down must not replace its name.
      if (!found) SetNowSvrName("labelSvrName", name);
    }
    if (id == last) {
      found = true;
      SetNowSvrName("labelSvrName", name);
      mStat = LOGIN_STAT_SERVER_RECONNECT;
      mUserData.mSvrId = last;
      BrevaneServer::getSingleton().resetClient();
      connectTo(*entry);
    }
  }
  // The button stays off here, as the connection is already under way.
  if (found) return;

  // Nothing recommended: the first entry stands in. An empty list leaves kNoServer as the id.
  if (recommended == kNoServer && !mServers->empty()) {
    recommended = mServers->at(0)->getInt("SvrId");
    SetNowSvrName("labelSvrName", mServers->at(0)->getString("SvrName"));
  }
  mUserData.mSvrId = recommended;
  mStat = LOGIN_STAT_QUICK_START;
  ShowLogin();
}

// Before the server list the button is lit only by a refused login.
void VantoGUIExamplesRegisterScene::quickStart() {
  // This test also guards mServers, which is null until RecvSvr has set it; only RecvSvr sets
  // LOGIN_STAT_QUICK_START in this class.
  if (mStat != LOGIN_STAT_QUICK_START) return loginAgain();
  playClick();
  SetLoginTouchEnable(false);
  HideLogin();
  mStat = LOGIN_STAT_SERVER_RECONNECT;
  BrevaneServer::getSingleton().resetClient();

  const auto isChosen = [this](const NetObjectPtr& entry) { return entry->getInt("SvrId") == mUserData.mSvrId; };
  // An id that is not in the list, such as kNoServer after an empty one, ends in the disconnected
  // notice.
  if (const auto chosen = std::ranges::find_if(*mServers, isChosen); chosen != mServers->end()) {
    connectTo(**chosen);
  } else {
    mUserData.showDisconnected();
  }
}

void VantoGUIExamplesRegisterScene::loginAgain() {
  playClick();
  HideLogin();
  BrevaneServer::getSingleton().resetClient();
  // Hands control back to the game's state; mStat is not touched here.
  mUserData.mGameStat = GAME_STAT_LOGIN_SCREEN;
}

// A client too old to play on, and with nowhere to get a new one from, can only be closed.
void VantoGUIExamplesRegisterScene::download() const {
  if (mUserData.GetDownloadUrl().empty()) return mUserData.ShowQuit(true);
  GameTools::OpenUrl(mUserData.GetDownloadUrl());
}

}  // namespace velk
