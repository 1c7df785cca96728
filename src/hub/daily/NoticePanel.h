// The operator's notice.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class NoticePanel : public Panel {
 public:
  explicit NoticePanel(VantoGUIWorld& world) : Panel(world, "ui/uiGongGao/uiGongGao.json") {}

  void menuGongGaoCallback();
  void RecvGongGao(const NetObjectPtr& reply);

 private:
  bool EnterGongGaoMenu() { return enter("btnGongGaoClose"); }
  // Sent by menuGongGaoCallback after the bar's slide, not on entering; RecvGongGao handles the
  // answer and ignores one without a notice.
  void callSendGongGaoRequest() { request("GongGao", server().sendGongGao()); }
};

}  // namespace velk
