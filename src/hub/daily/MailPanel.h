// The player's letters: their list, one letter opened, and its gifts.
#pragma once

#include <set>

#include "hub/frame/Panel.h"

namespace velk {

class CPrintText;

class MailPanel : public Panel {
 public:
  explicit MailPanel(VantoGUIWorld& world) : Panel(world, "ui/uiMail/uiMail.json") {}

  void menuMailCallback();
  void RecvMail(const NetObjectPtr& reply);

 private:
  // The "p" of a "Mail" request.
  enum Wish { kList, kOpen, kClaim };

  bool EnterMailMenu() { return enter("btnMailClose"); }
  void callSendMailRequest();
  void menuOpenMailCallback(int id, const Ui& stateImage);
  void menuMailDetailGetCallback(int id);
  void menuMailDetailCloseCallback();

  void send(Wish wish, int id);
  void showList(const std::vector<NetObjectPtr>& letters);
  void fillRow(const Ui& row, const NetObjectPtr& letter);
  void showDetail(const NetObjectPtr& letter);

  Handle<CPrintText> mPrintText;
  // The ids of the letters that the last list showed unread, less those opened since.
  std::set<int> mUnread;
};

}  // namespace velk
