#include "hub/daily/NoticePanel.h"

#include "core/model/Saturate.h"
#include "core/ui/ScrollingLog.h"

namespace velk {

void NoticePanel::menuGongGaoCallback() {
  if (EnterGongGaoMenu()) bar().slideOut([this] { callSendGongGaoRequest(); });
}

void NoticePanel::RecvGongGao(const NetObjectPtr& reply) {
  if (alert().refused(reply) || !GameTools::ContainsKey(reply, "GongGao")) return;
  const std::string notice = GameTools::GetSfsString(reply, "GongGao");
  const Ui view = mUi["svGongGao"].clearNodes();

  TextBlock block{.box = {view.width() - 15, view.height()}, .instant = true};
  view.innerHeight(static_cast<float>(sat::mul(block.fontSize, block.countLines(notice))));
  block.box.height = view.inner().height();
  block.print(view, {0, block.box.height}, notice, TAG_PRINT_LINE);
  view.scrollToTop();
}

}  // namespace velk
