// Spoken lines in a box at the foot of the screen: beside a portrait on the board, beside the fox in the hub.
#pragma once

#include <functional>
#include <string>

#include "core/CPrintText.h"
#include "platform/base/Json.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

// A row of a dialog table; each table has the keys that its screen needs.
struct DialogLine {
  static constexpr int kNoHead = -1;

  explicit DialogLine(const Json& row);

  std::string text;
  std::string name;
  std::string sound;
  int fontSize;
  Color colour;
  int head;
  bool onRight;
  Vec2 place;  // in fractions of the screen
};

// Hidden until it has a line. It takes no touches: its screen passes taps on with `Press`.
class RoleDialog : public Node {
 public:
  static std::shared_ptr<RoleDialog> create() { return std::make_shared<RoleDialog>(); }
  RoleDialog();

  // The box slides in for the first line, and again when the portrait or its side changes.
  void showWithPortrait(const DialogLine& line);
  // The box slides in for the first line. The dialog moves to the line's place.
  void showWithFox(const DialogLine& line);

  // False when the tap only completed the line.
  bool Press() { return mDialogText->Press(); }
  // Empties and hides the dialog; the next line is a first line again.
  void Close();

  // Shows the text without a box, for a panel that lays it out over a frame of its own.
  CPrintText& bareText();

 private:
  void show(const Ui& box, const DialogLine& line, Handle<Armature> speaker, bool slideIn, float textHeight);

  Ui mDialogLayout;
  Handle<CPrintText> mDialogText;
  bool mDialogShown = false;
  int mDialogHead = DialogLine::kNoHead;
  bool mDialogSide = false;
};

// The fox's hint: a box of its own in `group`, with the button "btnHintGo". A tap elsewhere on the box dismisses it.
// The caller removes the result.
Ui showFoxHint(const Ui& group, const DialogLine& line, bool slideIn, std::function<void()> onAccept,
               std::function<void()> onDismiss);

}  // namespace velk
