// The page of a hero's three skills.
#pragma once

#include "hub/heroes/cultivation/CultivationPart.h"

namespace velk {

class SkillPage : public CultivationPart {
 public:
  using CultivationPart::CultivationPart;

  void menuXiuxianSetNpcSkill(const CNpc& hero) const;

 private:
  void showSkill(const CNpc& hero, int index) const;
  void menuXiuxianSkillUpgrade(int index, int price) const;
};

}  // namespace velk
