// Numbers on things: the count on an item's picture, and the change that floats off a counter.
#pragma once

#include "platform/engine/ui/Ui.h"

namespace velk {

struct CountStyle {
  float fontSize = 24;
  Vec2 inset{1, 1};  // from the picture's bottom right corner
  Color outline = kBlack;
};

// Writes the count, white and outlined, into the image's corner as its child "labelCount". Gives the image back.
Ui addCount(const Ui& image, int count, const CountStyle& style = {});

// An item's picture with the amount to pay, for the alert box.
Ui makePriceTag(int item, int amount);

// A minus sign at `signX` and the amount `gap` to its right; from `position` in the widget they rise, stay and fade.
void showChangeMarker(const Ui& widget, Vec2 position, float signX, float gap, int amount);

}  // namespace velk
