// The bubbles that float over the two trees when there is something to collect.
#pragma once

#include "platform/engine/scene/Timers.h"
#include "platform/engine/ui/Ui.h"
#include "platform/link/NetObject.h"

namespace velk {

class VantoGUIWorld;

// The values are the "p" of a "Harvest" request.
enum class Crop { Peaches = 1, Coins = 2 };

class Harvest {
 public:
  explicit Harvest(VantoGUIWorld& world) : mWorld(world) {}

  // Times the bubbles by the "GetWorld" reply.
  void start(const NetObjectPtr& reply);
  void RecvHarvest(const NetObjectPtr& reply);

 private:
  void AddWorldTaozi();
  void AddWorldTongqian();
  void menuWorldPressTaoziCallback();
  void menuWorldPressTongqianCallback();
  void addBubble(Crop crop, void (Harvest::*onPress)());
  void awaitHarvest(Crop crop, bool sent);
  void burst(Crop crop);
  void showGain(Crop crop, int amount);
  Ui bubble(Crop crop) const;

  VantoGUIWorld& mWorld;
  Timers mTimers;
};

}  // namespace velk
