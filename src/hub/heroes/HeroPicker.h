// The list from which a place of the lineup gets its hero.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/model/CNpc.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

struct Candidate {
  CNpc hero;
  // Of a friend's hero; empty for the player's own.
  std::string owner;
  int ownerLevel = 0;
};

struct HeroPicker {
  std::string_view title;  // a picture
  std::string emptyText;
  std::function<void(int heroId)> onChosen;
  std::function<void()> onClose;

  // Slides into the overlay, as rows "panePick0" and on. Clearing the overlay takes it away.
  void show(const Ui& overlay, const std::vector<Candidate>& candidates) const;
};

}  // namespace velk
