// The selected hero in person, with name, stars, level and experience.
#pragma once

#include "hub/heroes/cultivation/CultivationPart.h"
#include "platform/engine/scene/Timers.h"

namespace velk {

class HeroStage : public CultivationPart {
 public:
  using CultivationPart::CultivationPart;

  void stand(const CNpc& hero) const;
  void showSummary(const CNpc& hero);

  void playMeal() const;
  // The light of a new level or star.
  void playRise() const;
  // The same, and the experience bar grows from nothing back to where it stands.
  void playLevelUp();
  void stopGrowing() { mTimers.cancelAll(); }

 private:
  Ui body() const;
  void menuXiuxianPressNpc() const;
  void GrowExp();

  int mExpGrow = 0;
  Timers mTimers;
};

}  // namespace velk
