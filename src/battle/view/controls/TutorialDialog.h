// The speech bubble of the tutorial fight, with its table of lines.
#pragma once

#include "core/CPrintText.h"
#include "platform/base/Json.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

class FightScreen;

class TutorialDialog {
 public:
  explicit TutorialDialog(FightScreen& screen) : mScreen(screen) {}

  void load(int table);
  bool hasLine(int row) const { return row >= 0 && row < mDialogDoc.size(); }

  void show(int row);
  // False when it only completed the line.
  bool press() { return mDialogText->Press(); }
  void CloseDialog();

 private:
  void renewPanel();
  Vec2 placeOf(const Json& line) const;

  FightScreen& mScreen;
  Json mDialogDoc;
  Handle<Node> mDialogNode;
  Handle<CPrintText> mDialogText;
  Ui mDialogPanel;
};

}  // namespace velk
