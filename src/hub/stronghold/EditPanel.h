// The stronghold's edit panel, where traps and charms are bought for the event pads.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

// Shows the category panes or the cards of one category, never both; while a guided lesson runs,
// most of their buttons are locked.
class EditPanel : public Panel {
 public:
  explicit EditPanel(VantoGUIWorld& world) : Panel(world, "ui/uiShanzhaiEdit/uiShanzhaiEdit.json") {}

  void menuEnterShanzhaiDetailCallback();
  void RecvShanzhaiBuyItem(const NetObjectPtr& reply);

 private:
  void EnterShanzhaiEditFromWorld();
  void menuShanzhaiItemCallback(int category);
  void CallShanzhaiItemIn(int category);
  // The index must lie within the pack table, 0 to 5.
  void fillPackCard(const Ui& card, int index);
  void fillEventCard(const Ui& card, int code);
  void menuShanzhaiBackCallback();
  void CallShanzhaiBackToIndex();
  void menuShanzhaiBuyItem(int code);
  void menuShanzhaiQuitCallback();
  // Read from the role each time, so a view follows the lesson's step at the moment it is built.
  bool isGuided() const { return user().GetTeachStep() == TEACH_STEP_SZ; }
  Ui categories() const { return mUi["paneUiShanzhaiItemBody"]; }
  Ui cards() const { return mUi["ScrollViewUiShanzhaiItemBody"]; }
};

}  // namespace velk
