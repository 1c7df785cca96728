// Plays the tutorial knowing nothing of its order: by touching only what the game points at or asks for.
#pragma once

#include <optional>

#include "support/player/Player.h"

namespace velk {

// Something that the game wants of the player.
struct Cue {
  // The widget to touch, or "line" for spoken words and "fight" for a fight without lessons.
  std::string name;
  std::function<void()> obey;
};

// The widgets with a hand that is drawn on the screen.
std::vector<Ui> pointedAt();

bool isTutorialOver(const Player& player);

// Empty if the game asks for nothing, or if the tutorial is over.
std::optional<Cue> awaitCue(Player& player);

// From wherever the player is to the tutorial's last step, which leaves the expedition's panel open.
void playTutorial(Player& player, const std::function<void(const Cue&)>& beforeEach = {});

}  // namespace velk
