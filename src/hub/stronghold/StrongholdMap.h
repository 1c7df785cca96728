// The player's stronghold under the hub bar: the ground, its buildings, the event pads and the party.
#pragma once

#include <memory>
#include <vector>

#include "board/map/CellObject.h"
#include "board/map/MapTables.h"
#include "platform/engine/scene/MapView.h"
#include "platform/engine/ui/Ui.h"
#include "platform/link/NetObject.h"

namespace velk {

class VantoGUIWorld;

class StrongholdMap {
 public:
  struct PartyMember {
    std::shared_ptr<Armature> armature;
    int position;
  };

  explicit StrongholdMap(VantoGUIWorld& world) : mWorld(world) { AddFbMap(); }

  // The touch group of the buildings and the harvest bubbles.
  Ui group() const { return mMapGroup; }
  Node& layer() const { return *mMapLayer; }
  Vec2 point(int row) const { return mPointTable[row]; }

  bool isTowerOpen() const;
  void refresh();
  void setTouch(bool on);
  void setPanning(bool on) { mMapView->setTouchEnabled(on); }
  // Takes a second.
  void scrollTo(Vec2 point);

  // Puts the heroes of the holder's "TeamArr" in formation.
  void InitTeam(const NetObjectPtr& holder);
  // The map keeps them alive, so that the tower can borrow them; `returnParty` takes them back.
  const std::vector<PartyMember>& party() const { return mPartyArm; }
  void returnParty();

  // Replaces a pad's object, which drops in from above while the view goes there.
  void placeEvent(const NetObjectPtr& event, int pad);

  void menuWorldPressKDCallback();

 private:
  void AddFbMap();
  void addBuildings();
  void LoadEvents(const NetObjectPtr& shanzhai);
  void AddEvent(const NetObjectPtr& event, int pad);

  VantoGUIWorld& mWorld;
  CellTable mPadTable;
  PointTable mPointTable;
  Handle<Node> mMapLayer;
  Handle<MapView> mMapView;
  Ui mMapGroup;
  Ui mTowerLock;
  std::vector<CellObject> mPads;
  std::vector<PartyMember> mPartyArm;
};

}  // namespace velk
