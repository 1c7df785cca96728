// The top-level state machine: builds each screen in turn and polls it once a frame.
#pragma once

#include <memory>

#include "core/CUserData.h"
#include "platform/engine/scene/Node.h"

namespace velk {

class BrevaneServer;
class VantoGUIChat;

class CGame {
 public:
  explicit CGame(BrevaneServer& server);
  ~CGame();

  CUserData& userData() { return mUserData; }
  void SetGameLayer(Handle<Node> layer);
  void SetSuperLayer(Handle<Node> layer) { mSuperLayer = layer; }
  void DoLogic();

  // Drops the connection without an alert and starts over at the login screen.
  void backToLogin();

 private:
  class XMUserListenerImpl;
  class ExitCallBackImpl;

  void watchRequest();
  void watchExitRequest();
  void runState();
  void goTo(GameStat state);

  // Each takes away the screen that was there, and the network client's pointer to it.
  template <class Screen, class... Args>
  std::shared_ptr<Screen> showScreen(Args&... args);
  void removeScreen();
  // Null if the current screen is another, or none. A state that polls a screen is entered only by building it.
  template <class Screen>
  Screen* screen() const;

  // From launch into the room.
  void start();
  void showLoginScreen();
  void runSdkLogin();
  void loginAtGate();
  void verifySdkUser();
  void waitForNewLogin();
  void selectServer();
  bool login();
  void showRoleScreen();
  void waitForRoles();
  void joinRoom();
  void enterGame();

  // The tutorial.
  void showOpeningStory();
  void runOpeningStory();
  void runTeachFight();
  void showNaming();
  void runNaming();
  void enterFirstDungeon();

  // The game.
  void showHub();
  void runHub();
  void showBoard();
  void runBoard();
  void enterNextDungeon();
  void showTeamFight();
  void runTeamFight();

  BrevaneServer& mServer;
  CUserData mUserData;
  Handle<Node> mUiGroup;
  Handle<Node> mSuperLayer;
  Handle<Node> mGameLayer;
  // Kept off screen between the hub's showings, so that it goes on collecting lines.
  std::shared_ptr<VantoGUIChat> mChat;
  std::shared_ptr<XMUserListenerImpl> mUserListener;
  std::shared_ptr<ExitCallBackImpl> mExitCallBack;
};

}  // namespace velk
