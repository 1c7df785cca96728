// A page of the dungeon panel that is a column of rows. All of them take turns in one scrolling pane.
#pragma once

#include "hub/dungeons/DungeonPage.h"

namespace velk {

class ListPage : public DungeonPage {
 public:
  using DungeonPage::DungeonPage;

 protected:
  Ui rowTemplate() const;
  // Empties the pane and makes room for that many rows.
  void beginRows(int count) const;
  // The row at `index` from the top, waiting to the right of the screen. Its name ends in `number`.
  Ui addRow(int index, int number) const;
  // The same without what only a stage's row shows.
  Ui addHeroRow(int index) const;
  void slideRowsIn() const;
  // Returns the seconds until the last row is gone.
  float slideRowsOut() const;

 private:
  Ui pane() const;
};

}  // namespace velk
