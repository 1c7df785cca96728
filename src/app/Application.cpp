#include "app/Application.h"

#include "app/HelloWorld.h"
#include "core/Sounds.h"
#include "net/GameProxy.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/Director.h"
#include "platform/host/HostCallbacks.h"

namespace velk {

Application::Application(NetSettings settings, Connector connector)
    : mRoot(std::make_shared<HelloWorld>(std::move(settings), std::move(connector))) {
  Director::get().runScene(mRoot->scene());
  setDefaultVolumes();
}

// The screens go first: they refer to the player state and the network client, which the root layer owns.
Application::~Application() {
  mRoot->removeAllChildren();
  Director::get().reset();
  mRoot.reset();
  HostCallbacks::reset();
  GameProxy::releaseResource();
  endAudio();
}

void Application::enterBackground() {
  Director::get().pause();
  Audio::pauseMusic();
}

void Application::enterForeground() {
  Director::get().resume();
  Audio::resumeMusic();
  // Up to the role list the login road looks after itself.
  if (userData().mGameStat > GAME_STAT_ROLES_WAIT && !BrevaneServer::getSingleton().GetLogin()) {
    mRoot->game().backToLogin();
  }
}

CUserData& Application::userData() const { return mRoot->game().userData(); }

}  // namespace velk
