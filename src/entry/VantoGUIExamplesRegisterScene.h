// The title screen: shown while the logins run, it picks the game server and tells of a version that is too old.
#pragma once

#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

class CUserData;

// The numbers have gaps, so steps cannot be counted by adding one. The screen itself sets only
// SHOWN, WAIT_SERVER_LIST, SERVER_RECONNECT and QUICK_START; the other states reach it through
// SetStat.
enum LoginStat {
  LOGIN_STAT_SHOWN = 0,
  LOGIN_STAT_SDK_LOGIN_START = 1,
  LOGIN_STAT_SDK_LOGIN_RUNNING = 2,
  LOGIN_STAT_SDK_LOGIN_SUCCESS = 3,
  LOGIN_STAT_CONNECTING = 5,
  LOGIN_STAT_GAME_LOGIN_SENT = 20,
  LOGIN_STAT_WAIT_SERVER_LIST = 21,
  LOGIN_STAT_SERVER_RECONNECT = 22,
  LOGIN_STAT_QUICK_START = 23,
  LOGIN_STAT_SERVER_LOGIN = 25,
  LOGIN_STAT_LOGGED_IN = 27,
};

class VantoGUIExamplesRegisterScene : public Layer, public LoginScreen {
 public:
  explicit VantoGUIExamplesRegisterScene(CUserData& userData) : mUserData(userData) {}

  LoginStat GetStat() const { return mStat; }
  void SetStat(LoginStat stat) { mStat = stat; }

  void GetSvr();
  void RecvSvr(const NetObjectPtr& reply) override;
  void ShowLogin() override;
  void HideLogin() override;
  void ShowVersion() override;
  void ShowSdkLoginError() override { ShowLogin(); }
  void ShowRefusal(std::string_view why) override;

 private:
  void onEnter() override;
  void SetLoginTouchEnable(bool on);
  void SetNowSvrName(std::string_view name, std::string_view text);
  void quickStart();
  void loginAgain();
  void download() const;

  // Held by reference, so the user data must outlive the screen.
  CUserData& mUserData;
  // Loaded afresh in onEnter; the methods that show or hide widgets need that to have run.
  Ui mUi;
  LoginStat mStat = LOGIN_STAT_SHOWN;
  // The list from the latest RecvSvr, null before the first one.
  NetArrayPtr mServers;
};

}  // namespace velk
