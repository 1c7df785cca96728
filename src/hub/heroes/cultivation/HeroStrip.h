// The row of portraits from which a hero is selected.
#pragma once

#include "hub/heroes/cultivation/CultivationPart.h"

namespace velk {

class HeroStrip : public CultivationPart {
 public:
  using CultivationPart::CultivationPart;

  void fill(const std::vector<CNpc>& heroes, const std::function<void(int index)>& onChosen) const;
  void highlight(int index) const;
  // Level and stars.
  void refresh(int index, const CNpc& hero) const;
};

}  // namespace velk
