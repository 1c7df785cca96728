/*
 * Builds what the player sees behind and around the party: a layer with either a dungeon's painted
 * layout or a raid's tiles and buildings, the view that pans it, a background and drifting clouds.
 * `build` reads the two tables first, since placing the buildings and choosing the first look need
 * their points, and it fills the layer before the layer's size is used to place the view.
 */
#include "board/BoardMap.h"

#include <algorithm>
#include <cmath>

#include "board/BoardRun.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {
namespace {

constexpr int kViewZ = 1000;
constexpr int kDecorationZ = 3005;
constexpr int kCloudZ = 3010;

// These chapters' layouts are drawn at full size and scaled here; the others are animated instead.
bool isScaledChapter(int chapter) { return chapter == 1 || chapter == 3 || chapter == 4; }

// Visits the descendants that have no children themselves; the groups between them and the node
// keep their own position and scale.
void forEachLeaf(const Node& node, const std::function<void(Node&)>& change) {
  for (const auto& child : node.children()) {
    if (child->children().empty()) change(*child);
    forEachLeaf(*child, change);
  }
}

// Positions are relative to the parent, so with a scale of 0.5 a leaf at (100, 40) moves to (50,
// 20) inside its group.
void SetChildPosScale(const Node& node, float scale) {
  forEachLeaf(node, [scale](Node& leaf) { leaf.setPosition(leaf.position() * scale); });
}

void SetChildAllScale(const Node& node, float scale) {
  SetChildPosScale(node, scale);
  forEachLeaf(node, [scale](Node& leaf) { leaf.setScale(leaf.scaleX() * scale, leaf.scaleY() * scale); });
}

void scaleLayout(const Ui& layout, float scale) {
  for (const Ui& child : layout.children()) {
    if (child.name() == "pic") SetChildPosScale(*child.node(), scale);
    if (child.name() == "lay") SetChildAllScale(*child.node(), scale);
  }
  // The size follows the content, because `paintDungeon` takes the map layer's size from it
  // afterwards.
  layout.size(layout.size() * scale);
}

void addDecoration(Node& map, int chapter) {
  const auto add = [&](std::string_view picture, Vec2 point) -> Node& {
    return map.add(Sprite::create(picture), kDecorationZ, kDecorationZ)->setPosition(point);
  };
  if (chapter == 9) add("img/cj_4_1.png", {716, 464});
  if (chapter == 12) {
    // The two moves cancel out, so the picture bobs by 18 points every six seconds without
    // drifting away.
    add("img/cj_5_3.png", {471, 540})
        .run(act::forever(act::sequence(act::moveBy(3, {0, 18}), act::moveBy(3, {0, -18}))));
  }
}

}  // namespace

void BoardMap::build(Node& board, const BoardRun& run) {
  const bool raid = run.isRaid();
  const float scale = raid ? kStrongholdScale : GameTools::GetFbScale(run.chapter());
  mMapDoc = raid ? CellTable(kStrongholdCellTable, scale)
                 : CellTable(fmt::format("excel/velk.map_{}.json", run.chapter() + 2), scale);
  mBossDoc = PointTable(scale);
  Log::debug("############ Read tmx map");

  const auto layer = Node::create();
  layer->setCascadeColor(true);
  mMapLayer = layer;
  if (raid) {
    addStrongholdTiles(*layer);
    // The smaller of the two counts keeps the pad loop inside the table when the server lists more
    // cells than it has.
    addStrongholdBuildings(std::min(run.cellCount(), mMapDoc.size()));
  } else {
    paintDungeon(run.chapter(), scale);
  }

  // Both views share one z, so the background goes in first and the map after it.
  addBackground(board);
  mMapView = board.add(MapView::create(kDesignSize, layer), kViewZ, kViewZ);
  mMapView->setContentOffset(raid ? offsetCentredOn(*layer, mMapDoc[kStrongholdFirstLook].main)
                                  : kDesignSize.center() - layer->contentSize().center());
  for (int i = 0; i < kCloudCount; ++i) mClouds[i] = board.add(makeDriftingCloud(i), kCloudZ, kCloudZ);
}

void BoardMap::paintDungeon(int chapter, float scale) {
  mMapLayout = Ui::load(fmt::format("ui/uiFbMap{0}/uiFbMap{0}.json", chapter));
  if (isScaledChapter(chapter)) {
    scaleLayout(mMapLayout, scale);
  } else {
    mMapLayout.play("Animation0");
  }
  mMapLayout.position(0, 0).addTo(mMapLayer, 2, 2);
  mMapLayer->setContentSize(mMapLayout.size());
  addDecoration(*mMapLayer, chapter);
}

void BoardMap::addStrongholdBuildings(int cellCount) {
  addStrongholdGate(*mMapLayer, mMapDoc[0].object);
  // A trap stands a few points up its pad, and would otherwise be drawn behind it.
  constexpr int kUnderTrap = -10;
  // Cell 0 has the gate instead, and the last cell gets no pad.
  for (int cell = 1; cell < cellCount - 1; ++cell) addEventPad(*mMapLayer, mMapDoc[cell].pad, kUnderTrap);
  for (const StrongholdPoint building : {kPeachTreePoint, kMoneyTreePoint, kAltarPoint, kMinePoint, kTowerPoint}) {
    standOnMap(*mMapLayer, Sprite::create(buildingPicture(building)), mBossDoc[building]);
  }
}

// Scaled to cover the screen, and hung from its top.
void BoardMap::addBackground(Node& board) {
  const auto layer = Node::create();
  mBgLayout = Ui::load("ui/uiFbMapBg/uiFbMapBg.json").addTo(layer, 1, 1);
  const Size size = mBgLayout.size();
  if (size.width <= 0 || size.height <= 0) return;
  layer->setCascadeColor(true).setContentSize(size);
  mBgLayer = layer;

  // The larger ratio fills both directions. On a 960 by 640 screen, a 480 by 640 picture would get
  // 2 and a view of 960 by 1280 at (0, -640), whose top meets the screen's.
  const float cover = std::max(kDesignSize.width / size.width, kDesignSize.height / size.height);
  const Size view{std::trunc(size.width * cover), std::trunc(size.height * cover)};
  mBgView = board.add(MapView::create(view, layer), kViewZ, kViewZ);
  mBgView->setPosition((kDesignSize.width - view.width) / 2, kDesignSize.height - view.height);
  layer->setScale(cover);
}

void BoardMap::setTouch(bool on) const {
  for (const auto& view : {mMapView, mBgView}) {
    // The background view is missing when its layout had no size.
    if (view) view->setTouchEnabled(on);
  }
}

void BoardMap::tint(Color colour) const {
  Ui(mMapLayer).color(colour);
  Ui(mBgLayer).color(colour);
  for (const auto& cloud : mClouds) Ui(cloud).color(colour);
}

}  // namespace velk
