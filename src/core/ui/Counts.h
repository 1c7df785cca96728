// Numbers on things: figures in digits, the count on an item's picture, and the change that floats off a counter.
#pragma once

#include "platform/engine/ui/Ui.h"

namespace velk {

// A picture of the ten digits in a row.
struct DigitStrip {
  std::string_view picture;
  Size cell;

  Ui make(int number) const { return Ui::makeDigits(number, picture, cell); }
};

inline constexpr DigitStrip kAmountDigits{"img/ui_315.png", {30, 48}};
inline constexpr DigitStrip kPriceDigits{"img/ui_398.png", {41, 50}};

// A sign with its digits to the right, each at its own scale, the two centred together on a point.
void addFigure(const Ui& parent, Vec2 centre, const Ui& sign, const Ui& digits);

inline constexpr Color kBrownOutline{138, 91, 52};

struct CountStyle {
  float fontSize = 24;
  Vec2 inset{1, 1};  // from the picture's bottom right corner
  Color outline = kBlack;
};

// Writes the count, white and outlined, into the image's corner as its child "labelCount", no wider than the image.
// Gives the image back.
Ui addCount(const Ui& image, int count, const CountStyle& style = {});

// An item's picture with the amount to pay, for the alert box.
Ui makePriceTag(int item, int amount);

// What a marker does: it fades in as it rises, stays, and rises on until it is gone.
Action riseAndFade(float staySeconds);
// A minus sign at `signX` and the amount `gap` to its right; from `position` in the widget they rise, stay and fade.
void showChangeMarker(const Ui& widget, Vec2 position, float signX, float gap, int amount);

}  // namespace velk
