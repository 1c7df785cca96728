// The dungeon panel's first page: the stages of one chapter, or the team dungeons.
#pragma once

#include "hub/dungeons/ListPage.h"

namespace velk {

class StageList : public ListPage {
 public:
  using ListPage::ListPage;

  void showNewestChapter();
  void SetFbBig();
  // The same once the rows that are there have slid away.
  void redraw();

 private:
  int newestChapter() const;
  int rowCount() const;
  void showChapter();
  void showTeamHeading() const;
  void menuFuBenLeftCallback() { turnChapter("btnUiWorldFbLeft", -1); }
  void menuFuBenRightCallback() { turnChapter("btnUiWorldFbRight", 1); }
  void turnChapter(std::string_view arrow, int step);
  void hideArrows() const;
  void addStageRow(int index, int stage);
  void menuFuBenJqCallback(int stage);

  int mFbChapter = 0;
};

}  // namespace velk
