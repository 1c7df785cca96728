// The modal box with OK and Cancel that the board and the hub each have one of.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/ui/Ui.h"

namespace velk {

class GameTables;

// An alert's id tells its owner what OK is to do. One with this id is a plain message, without Cancel.
inline constexpr int kAlertMessage = 0;

// Its widgets: "paneAlertMask", "labelAlertTitle", "labelAlertText", "btnAlertOk" and "btnAlertCancel".
class AlertBox {
 public:
  // Called once the box has closed, with what the alert was shown with; it may show the next.
  using Answer = std::function<void(int id, int index)>;

  AlertBox(const GameTables& tables, float buttonScale, Answer onOk, Answer onCancel);
  AlertBox(const AlertBox&) = delete;
  AlertBox& operator=(const AlertBox&) = delete;
  ~AlertBox() { mAlertMask.remove(); }

  // Shows the box in the touch group, in place of any alert that is up. Title and icon may be empty.
  void ShowAlert(const Ui& group, std::string_view text, std::string_view title, const Ui& icon, int index, int id);
  void ShowAlert(const Ui& group, std::string_view text, int id) { ShowAlert(group, text, "", {}, -1, id); }
  void StopAlert() { mAlertMask.active(false); }
  bool isOpen() const { return mAlertMask.visible(); }

 private:
  void build(const Ui& group);
  void PressAlertOk();
  void PressAlertCancel();

  const GameTables& mTables;
  float mButtonScale;
  Answer mOnOk;
  Answer mOnCancel;
  int mId = kAlertMessage;
  int mIndex = -1;
  Ui mAlertMask;
  Ui mAlertBox;
  Ui mAlertTitle;
  Ui mAlertText;
  Ui mAlertIcon;
  Ui mAlertOk;
  Ui mAlertCancel;
};

// The pieces that the disconnect alert is made of too.
inline constexpr std::string_view kAlertFrame = "img/ui_97.png";
Ui makeAlertFrame();
// `across` is the fraction of the frame's width at which the button stands.
Ui addAlertButton(const Ui& frame, std::string_view title, float fontSize, float across);
// Grows and fades the frame into the middle of the screen.
void popAlertFrame(const Ui& frame);

}  // namespace velk
