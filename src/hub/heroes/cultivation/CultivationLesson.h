// The tutorial's way through the panel: level and points for two heroes, a skill, a book.
#pragma once

#include "hub/guide/HubTutorial.h"
#include "hub/heroes/cultivation/CultivationPart.h"

namespace velk {

// The panel reports what happens at any time; outside the lesson nothing comes of it.
class CultivationLesson : public CultivationPart {
 public:
  CultivationLesson(CultivationPanel& panel, VantoGUIWorld& world) : CultivationPart(panel), mWorld(world) {}

  void onPageShown(int page);
  void onHeroChosen();
  void onLevelled();
  void onAllPointsAllotted();
  void onPointsAdded();
  void onSkillTried();
  void onBookChosen();
  void onBookPutIn();
  // Taken out of a slot, or let go for another hero.
  void onBookPutDown();

  // The hand is away while a request is out, and comes back if the answer does not move it on.
  void lift() const;
  void putBack() const;

 private:
  bool isAt(TeachStep step) const;
  void moveHand(const Ui& target, Hand hand);

  VantoGUIWorld& mWorld;
  Ui mTarget;
  Hand mHand = Hand::Plain;
};

}  // namespace velk
