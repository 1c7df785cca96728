// The root layer: owns the network client and the game, and drives both once a frame.
#pragma once

#include "app/CGame.h"
#include "core/TouchManager.h"
#include "net/BrevaneServer.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

class HelloWorld : public Layer {
 public:
  HelloWorld(NetSettings settings, Connector connector);

  // Builds the root layer's content and puts it into a new scene.
  std::shared_ptr<Node> scene();

  CGame& game() { return mGame; }
  void onBackKey() override;

 private:
  void run();

  BrevaneServer mServer;
  TouchManager mTouchManager;
  CGame mGame;
};

}  // namespace velk
