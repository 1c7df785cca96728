// The accounts, numbers and small steps that the scenario tests share.
#pragma once

#include "support/player/Player.h"

namespace velk {

inline constexpr double kDay = 86'400;
// A reply code that the client has no words for.
inline constexpr int kRefused = 900000;
// A new player has one, and the fox speaks of it until it is in a slot.
inline constexpr int kStarterBook = 18003;
// At this teach step the fox has gone for good.
inline constexpr int kPastAllHints = TEACH_STEP_END + 1;

// A party of four that the fox has nothing to say about.
server::Preset traveller(int coins = 5000);

// Taps the fox's hint away, if one is up.
Player& dismissHint(Player& player);
// In the hub, with the fox's hint out of the way.
Player inQuietHub(const server::Preset& preset = {});

// Taps the button and waits until the bar is back and works.
void closeIntoHub(Player& player, const Target& button, Where where = {});

// A label that shows what the server sent stays in its box, and its box in the panel.
void expectInside(const Ui& widget, const Ui& outer);
// Every child of the row stays in it and covers no other.
void expectApart(const Ui& row);

// The widget within reach that the tutorial's hand is on; empty if there is none.
Ui underHand();

}  // namespace velk
