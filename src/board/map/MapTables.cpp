/*
 * Turns JSON tables into scaled points once, at construction, and afterwards only reads them. A
 * row's index is its cell number, so the order of the rows is the order of the road, and both
 * queries work by comparing the x of neighbouring rows.
 */
#include "board/map/MapTables.h"

#include <cmath>

#include "core/model/GameTables.h"

namespace velk {
namespace {

std::vector<Json> rowsOf(std::string_view path) {
  Json table;
  GameTools::getJsonFromFile(path, table);
  return table.items();
}

// Cuts towards zero: at scale 0.5, 101 becomes 50 and -101 becomes -50.
Vec2 scaledPoint(const Json& row, std::string_view x, std::string_view y, float scale) {
  return {std::trunc(row[x].asFloat() * scale), std::trunc(row[y].asFloat() * scale)};
}

}  // namespace

CellTable::CellTable(std::string_view path, float scale) {
  for (const Json& row : rowsOf(path)) {
    mRows.push_back({.main = scaledPoint(row, "x", "y", scale),
                     .side = scaledPoint(row, "x2", "y2", scale),
                     .object = scaledPoint(row, "x3", "y3", scale),
                     .pad = scaledPoint(row, "x4", "y4", scale),
                     .dig = row["dig"].asInt() != 0});
  }
}

// The first and last cell have one neighbour, so one pair decides there. Equal x counts as running
// right.
bool CellTable::facesPath(int cell) const {
  const auto runsRightFrom = [this](int from) {
    return has(from) && has(from + 1) && mRows[from + 1].main.x >= mRows[from].main.x;
  };
  return has(cell) && (runsRightFrom(cell - 1) || runsRightFrom(cell));
}

bool CellTable::isMetFromLeft(int cell) const {
  // The first cell has no predecessor to compare with and gives false.
  return has(cell) && cell > 0 && mRows[cell - 1].object.x < mRows[cell].object.x;
}

PointTable::PointTable(float scale) {
  for (const Json& row : rowsOf("excel/velk.shanzhaiboss_1.json")) mRows.push_back(scaledPoint(row, "x", "y", scale));
}

}  // namespace velk
