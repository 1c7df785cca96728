// The board's scenery: the painted map in its view, the sky behind it and the clouds in front.
#pragma once

#include <array>

#include "board/map/Scenery.h"
#include "platform/engine/scene/MapView.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

class BoardRun;

class BoardMap {
 public:
  // Reads the tables and adds the views and the clouds to the board.
  void build(Node& board, const BoardRun& run);

  // All of these are for a map that has been built.
  Node& layer() const { return *mMapLayer; }
  MapView& view() const { return *mMapView; }
  const CellTable& cells() const { return mMapDoc; }
  const PointTable& points() const { return mBossDoc; }
  Vec2 toScreen(Vec2 point) const { return point + mMapView->contentOffset() + mMapView->position(); }

  // Whether a finger can pan the views.
  void setTouch(bool on) const;
  void tint(Color colour) const;

 private:
  void addBackground(Node& board);
  void paintDungeon(int chapter, float scale);
  void addStrongholdBuildings(int cellCount);

  CellTable mMapDoc;
  PointTable mBossDoc;
  Ui mMapLayout;  // empty in a raid
  Ui mBgLayout;
  Handle<Node> mMapLayer;
  Handle<Node> mBgLayer;
  Handle<MapView> mMapView;
  Handle<MapView> mBgView;
  std::array<Handle<Node>, kCloudCount> mClouds;
};

}  // namespace velk
