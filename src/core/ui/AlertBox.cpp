/*
 * Builds one modal alert on first use and refills the same widgets for later ones. ShowAlert keeps
 * the id and index, and the pressed button hides the mask, with the whole box inside it, before
 * handing both to its answer. The frame, button and pop-in helpers need no AlertBox, so another
 * alert can be made of them.
 */
#include "core/ui/AlertBox.h"

#include "core/Tags.h"
#include "core/model/GameTables.h"
#include "core/model/TextRows.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

constexpr Size kFrameSize{540, 300};
constexpr float kTextWidth = 470;
constexpr float kIconWidth = 64;

}  // namespace

Ui makeAlertFrame() { return Ui::makePanel(kFrameSize).picture(kAlertFrame).slice({50, 47, 6, 2}).cascadeOpacity(); }

Ui addAlertButton(const Ui& frame, std::string_view title, float fontSize, float across) {
  const Ui button = frame.add(Ui::makeButton("img/ui_191.png")).text(title).fontSize(fontSize).textColor(kBlack);
  return button.pressEffect().position(kFrameSize.width * across, kFrameSize.height / 5 + button.height() / 2);
}

// The position moves along with the scale to keep the frame centred: its corner lies 216 by 120
// from the middle of the screen at scale 0.8 and 270 by 150 at scale 1.
void popAlertFrame(const Ui& frame) {
  constexpr float kSeconds = 0.1f;
  constexpr float kStartScale = 0.8f;
  const auto cornerAt = [](float scale) { return kDesignSize.center() - (kFrameSize * scale).center(); };
  // A cancelled alert may have just started shrinking this frame, and its answer can show the next
  // one at once.
  frame.stopActions().scale(kStartScale).opacity(0).position(cornerAt(kStartScale));
  frame.run(act::together(act::scaleTo(kSeconds, 1), act::fadeIn(kSeconds), act::moveTo(kSeconds, cornerAt(1))));
}

AlertBox::AlertBox(const GameTables& tables, float buttonScale, Answer onOk, Answer onCancel)
    : mTables(tables), mButtonScale(buttonScale), mOnOk(std::move(onOk)), mOnCancel(std::move(onCancel)) {}

void AlertBox::build(const Ui& group) {
  mAlertMask = Ui::makePanel(kDesignSize).name("paneAlertMask").picture("img/ui_444.png").slice({0, 0, 2, 2});
  mAlertMask.opacity(120).addTo(group, Z_ALERT_MASK);
  mAlertBox = makeAlertFrame().addTo(mAlertMask);
  mAlertTitle = mAlertBox.add(Ui::makeLabel("", 32, kBlack)).name("labelAlertTitle");
  mAlertTitle.position(mAlertBox.center() + Vec2(0, 80));
  mAlertText =
      mAlertBox.add(Ui::makeLabel("", 26, kBlack)).name("labelAlertText").wrap(kTextWidth).align(Align::Center);
  mAlertOk = addAlertButton(mAlertBox, mTables.text(TEXT_OK), 36, 0.5f).name("btnAlertOk").scale(mButtonScale);
  // The handlers capture `this`, so the widgets must not outlive the box; its destructor removes
  // the mask.
  mAlertOk.onClick([this] { PressAlertOk(); });
  mAlertCancel =
      addAlertButton(mAlertBox, mTables.text(TEXT_CANCEL), 36, 0.25f).name("btnAlertCancel").scale(mButtonScale);
  mAlertCancel.onClick([this] { PressAlertCancel(); });
}

void AlertBox::ShowAlert(const Ui& group, std::string_view text, std::string_view title, const Ui& icon, int index,
                         int id) {
  // While the mask still has a parent, `group` is not used.
  if (!mAlertMask.hasParent()) build(group);
  mId = id;
  mIndex = index;

  const bool asks = id != kAlertMessage;
  // OK stands at 405 beside Cancel at 135, or alone at 270.
  mAlertOk.x(kFrameSize.width * (asks ? 0.75f : 0.5f));
  mAlertCancel.active(asks);
  mAlertTitle.text(title).visible(!title.empty());

  mAlertIcon.remove();
  mAlertIcon = icon;
  // An empty icon has no width to divide by; a picture 128 wide is scaled by 0.5.
  if (icon.width() > 0) icon.scale(kIconWidth / icon.width());
  icon.position(mAlertBox.center()).addTo(mAlertBox);
  mAlertText.text(text).position(mAlertBox.center() + (icon ? Vec2(-80, 0) : Vec2(0, 36)));

  mAlertMask.active(true);
  popAlertFrame(mAlertBox);
}

void AlertBox::PressAlertOk() {
  // Closing after the answer would hide an alert that the answer has just shown.
  StopAlert();
  if (mOnOk) mOnOk(mId, mIndex);
}

void AlertBox::PressAlertCancel() {
  const Vec2 corner = kDesignSize.center() - (kFrameSize * 0.8f).center();
  mAlertBox.run(act::together(act::scaleTo(0.1f, 0.5f), act::fadeOut(0.1f), act::moveTo(0.1f, corner)));
  StopAlert();
  if (mOnCancel) mOnCancel(mId, mIndex);
}

}  // namespace velk
