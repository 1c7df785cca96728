// The page that shows a hero's next star grade and what it costs.
#pragma once

#include "hub/heroes/cultivation/CultivationPart.h"

namespace velk {

class StarPage : public CultivationPart {
 public:
  using CultivationPart::CultivationPart;

  void menuXiuxianSetNpcJinjie(const CNpc& hero) const;

 private:
  void showNextGrade(const CNpc& hero) const;
  void showMaterial(const IdCount& price) const;
  void menuXiuxianJinjieSend(const IdCount& price) const;
};

}  // namespace velk
