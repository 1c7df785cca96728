/*
 * Assembles the root layer once, then on each timer tick delivers the host's callbacks, steps the
 * game and updates the network client, in that order.
 */
#include "app/HelloWorld.h"

#include "platform/engine/scene/Sprite.h"
#include "platform/host/Host.h"
#include "platform/host/HostCallbacks.h"

namespace velk {

// mServer is declared ahead of mGame, so it already exists when the game takes its reference.
HelloWorld::HelloWorld(NetSettings settings, Connector connector)
    : mServer(std::move(settings), std::move(connector)), mGame(mServer) {}

std::shared_ptr<Node> HelloWorld::scene() {
  add(Sprite::create("ui/uiLogin_1/logo.png"), 0)->setPosition(kDesignSize.width / 2, kDesignSize.height / 2);
  mServer.initServer();
  HostCallbacks::receivers().exitAnswer = [this] { mServer.SdkExit(); };
  setTouchEnabled(true);
  timers().every("run", 0, [this] { run(); });

  const auto gameLayer = Layer::create();
  mGame.SetGameLayer(gameLayer);
  mGame.SetSuperLayer(Handle<Node>(this));
  add(gameLayer, TAG_GAME_LAYER, TAG_GAME_LAYER);
  setKeypadEnabled(true);

  const auto scene = Node::create();
  // shared_from_this() works only if a shared_ptr already owns this layer.
  scene->add(shared_from_this(), TAG_ROOT, TAG_ROOT);
  return scene;
}

// What a reply sets is acted on by the state machine in the next frame.
void HelloWorld::run() {
  HostCallbacks::deliver();
  mGame.DoLogic();
  mServer.updateEvent();
}

void HelloWorld::onBackKey() { Host::activity().dialog(); }

}  // namespace velk
