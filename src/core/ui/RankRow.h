// A row of a ranking: a medal or the place's number, and then the caller's columns.
#pragma once

#include <string_view>

#include "platform/engine/ui/Ui.h"

namespace velk {

class RankRow {
 public:
  static constexpr float kGap = 4;

  // Adds the row to a list that has room for it. Places count from 0.
  RankRow(const Ui& list, int place, float height);

  // The text starts at `x`.
  Ui write(std::string_view text, float fontSize, float x) const;
  float width() const { return mRow.width(); }

 private:
  Ui mRow;
};

}  // namespace velk
