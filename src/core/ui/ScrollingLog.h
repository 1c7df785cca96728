// Typed text in lists and panels: a log that grows from the bottom, and a single block.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/CPrintText.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

inline constexpr Color kLogColour{194, 176, 176};

struct TextBlock {
  Size box;
  int fontSize = 24;
  Color colour = kLogColour;
  bool multiColour = false;
  bool instant = false;
  GameTools::Wrap wrap;

  int countLines(std::string_view text) const;
  // Adds the whole text to `parent` with its top left corner at `position`. The longer it is, the faster it types.
  Handle<CPrintText> print(const Ui& parent, Vec2 position, std::string_view text, int tag) const;
};

// An entry, and how its lines break.
struct LogEntry {
  std::string text;
  GameTools::Wrap wrap;
};

// Entries with colour markup in a scroll view, the newest at the bottom.
class ScrollingLog {
 public:
  ScrollingLog() = default;
  // Lines are `margin` narrower than the view. Beyond `capacity` entries the oldest goes.
  ScrollingLog(const Ui& view, int capacity, float margin);

  // Pushes the others up, types the entry and scrolls to it.
  void append(std::string_view text, const GameTools::Wrap& wrap = {});
  // Shows these at once in place of what is there, oldest first.
  void rebuild(const std::vector<LogEntry>& entries);
  void clear();

 private:
  // Gives the height that the entry took.
  float push(std::string_view text, const GameTools::Wrap& wrap, bool instant);

  Ui mView;
  int mCapacity = 1;
  float mMargin = 0;
  int mNextSlot = 0;
  std::deque<Handle<CPrintText>> mEntries;
};

}  // namespace velk
