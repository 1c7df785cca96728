// The page on which a hero eats peaches.
#pragma once

#include "hub/heroes/cultivation/CultivationPart.h"

namespace velk {

// Declaring the name is enough for a reference.
class HeroStage;

class LevelPage : public CultivationPart {
 public:
  LevelPage(CultivationPanel& panel, const HeroStage& stage) : CultivationPart(panel), mStage(stage) {}

  void menuXiuxianSetItemList(const IdCountList& peaches) const;

 private:
  Ui makePeach(const IdCount& peach) const;
  void menuXiuxian0UseItemCallBack(int peach) const;
  void menuXiuxian0OneKeyCallBack() const;

  // Not owned: the stage must outlive this page. Const is enough, as playMeal changes no member of
  // it.
  const HeroStage& mStage;
};

}  // namespace velk
