// The bag: what the player holds, under four tabs.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

// The panel asks for the list when it opens and at each change of tab, and RecvItems draws
// whatever comes back.
class BagPanel : public Panel {
 public:
  explicit BagPanel(VantoGUIWorld& world) : Panel(world, "ui/uiBag/uiBag.json") {}

  void menuOpenBagCallback();
  void RecvItems(const NetObjectPtr& reply);

 private:
  void EnterBagMenu();
  void menuBagTabCallback(int tab, bool selected);
  void LoadItems();
  void showItems(const IdCountList& items);
  void menuLoadItemDetail(const Ui& entry, IdCount held);
  void menuUseItem(int id);
  void leaveFor(AfterCmd command, int argument);

  // Filters a reply by the tab chosen when it arrives.
  int mTab = 0;
};

}  // namespace velk
