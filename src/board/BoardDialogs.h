// The story that a dungeon's characters tell at its start and around its cells' events.
#pragma once

#include <vector>

#include "core/ui/RoleDialog.h"

namespace velk {

class BoardRun;

// The moment at which a batch of lines is spoken.
struct DialogCue {
  enum Time : int { kBefore = 0, kAfter = 1 };
  static constexpr int kIntroCell = -2;

  int cell = kIntroCell;
  int event = 0;
  Time time = kBefore;
};

class BoardDialogs {
 public:
  // Reads the chapter's lines and prepares the box. A raid has no lines.
  void InitDialog(Node& board, const BoardRun& run);
  void unloadVoices() const;

  bool HasDialog(const DialogCue& cue) const { return !linesAt(cue).empty(); }
  // Starts the cue's batch; `NextDialog` shows its first line.
  void begin(const DialogCue& cue);
  // False, with the box closed, when the batch has no line left.
  bool NextDialog();
  // The player's tap: completes the line, or goes on as `NextDialog` does.
  bool PressDialog() { return !mDialogNode->Press() || NextDialog(); }
  void CloseDialog();

 private:
  struct Line {
    DialogCue cue;
    DialogLine spoken;
  };

  std::vector<DialogLine> linesAt(const DialogCue& cue) const;

  std::vector<Line> mLines;
  std::vector<DialogLine> mBatch;
  std::size_t mDialogIndex = 0;
  Handle<RoleDialog> mDialogNode;
};

}  // namespace velk
