/*
 * Finds stages of the story dungeons in a table and sorts their cell events into fights and stops.
 * A stage index is split by kStagesPerIndex, and each half is looked up by itself, so a wrong
 * chapter or stage gives null.
 */
#include "localserver/model/Dungeons.h"

#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

constexpr int kStopEvents[] = {EVENT_TEAM, 80, 90, 401, 402, 500, 200001};

struct DungeonTable {
  static constexpr char kFile[] = "server/dungeons.json";
  std::vector<Chapter> chapters;
  VELK_FIELDS(chapters)
};

}  // namespace

bool stopsWalk(int event) { return std::ranges::count(kStopEvents, event) > 0; }

bool isFight(int event) { return stopsWalk(event) || event == EVENT_ANLEI; }

const std::vector<Chapter>& chapters() { return table<DungeonTable>().chapters; }

const Stage* findStage(int index) {
  const Chapter* chapter = elementAt(chapters(), index / kStagesPerIndex);
  return chapter ? elementAt(chapter->stages, index % kStagesPerIndex) : nullptr;
}

int stageAfter(int index) {
  // After 104 it tries 105, then 200, the first stage of the next chapter.
  for (int next : {index + 1, (index / kStagesPerIndex + 1) * kStagesPerIndex}) {
    if (findStage(next)) return next;
  }
  return index;
}

}  // namespace velk::server
