// A hero's combat values, and the allotting of free points to them.
#pragma once

#include "hub/heroes/cultivation/CultivationPart.h"

namespace velk {

// What `added` points on NPC_ATT_LI, NPC_ATT_TI or NPC_ATT_YU are shown to bring.
int GetValueChange(int attribute, int added, const CNpc& hero);

// The edit lives in the unit: its current attributes hold the edited values, its base attributes the server's.
class PointsPane : public CultivationPart {
 public:
  using CultivationPart::CultivationPart;

  void wire();
  void show(const CNpc& hero) const;
  // The player has confirmed the alert.
  void reset();

 private:
  void menuXiuxianAddAttDot(int attribute) { allot(attribute, 1); }
  void menuXiuxianDelAttDot(int attribute) { allot(attribute, -1); }
  void menuXiuxianMaxAttDot(int attribute);
  void menuXiuxianConfirmAddDot();
  void menuXiuxianResetAddDot() const;

  // Takes points back when negative; never more than there are either way.
  void allot(int attribute, int points);
  void showEdit(const CNpc& hero) const;
  void hidePreviews() const;
};

}  // namespace velk
