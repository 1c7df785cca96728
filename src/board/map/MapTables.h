// The tables that say where things stand on a board or on the stronghold.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/scene/Geometry.h"

namespace velk {

inline constexpr std::string_view kStrongholdCellTable = "excel/velk.shanzhai_2.json";
inline constexpr float kStrongholdScale = 0.5f;
// The cell on which the hub and a raid open.
inline constexpr int kStrongholdFirstLook = 3;

// Rows of the stronghold's point table. Rows 0 to 5 are the party's places, by formation position.
enum StrongholdPoint : int { kPeachTreePoint = 6, kMoneyTreePoint, kAltarPoint, kMinePoint, kTowerPoint };

struct CellRow {
  Vec2 main;    // walking and camera target
  Vec2 side;    // passed on the way to the main point
  Vec2 object;  // where the cell's object stands
  Vec2 pad;     // on the stronghold: the event pad
  bool dig = false;
};

// Every coordinate is scaled and cut to a whole number.
class CellTable {
 public:
  CellTable() = default;
  CellTable(std::string_view path, float scale);

  int size() const { return static_cast<int>(mRows.size()); }
  bool has(int cell) const { return cell >= 0 && cell < size(); }
  // All zero for a cell that the table lacks.
  CellRow operator[](int cell) const { return has(cell) ? mRows[cell] : CellRow{}; }

  // Whether the road runs to the right on either side of the cell.
  bool facesPath(int cell) const;
  // Whether the party comes up to the cell's object from the left.
  bool isMetFromLeft(int cell) const;

 private:
  std::vector<CellRow> mRows;
};

class PointTable {
 public:
  PointTable() = default;
  explicit PointTable(float scale);

  Vec2 operator[](int row) const { return row >= 0 && row < std::ssize(mRows) ? mRows[row] : Vec2{}; }

 private:
  std::vector<Vec2> mRows;
};

}  // namespace velk
