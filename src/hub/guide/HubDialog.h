// The fox's tutorial dialogs.
#pragma once

#include "core/ui/RoleDialog.h"
#include "platform/base/Json.h"

namespace velk {

class CPrintText;
class VantoGUIWorld;

class HubDialog {
 public:
  explicit HubDialog(VantoGUIWorld& world);
  ~HubDialog();

  // The table is there from the first dungeon to the end of the tutorial, the step at which most players stay.
  bool isLoaded() const { return static_cast<bool>(mDialogLayer); }
  Json row(int index) const { return mDialogDoc[index]; }
  // Whether the fox is speaking.
  bool isShown() const { return mDialogIndex != kNone; }

  void ShowDialog(int index);
  // The first tap completes the text and the next closes the dialog; with `force` the first does both.
  bool PressDialog(bool force);

  // Lends the typewriter to a panel that has its own frame for it; null while the table is not loaded.
  CPrintText* borrowText();
  void closeText();

 private:
  static constexpr int kNone = -1;

  void ReadDialog(int table);
  void CloseDialog(int index);

  VantoGUIWorld& mWorld;
  Json mDialogDoc;
  Handle<RoleDialog> mDialogLayer;
  int mDialogIndex = kNone;
};

}  // namespace velk
