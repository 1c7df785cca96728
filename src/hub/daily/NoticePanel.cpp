/*
 * Asks for the notice once the bar has slid out, and prints the reply into a scroll view that is
 * emptied first and then made as high as the text.
 */
#include "hub/daily/NoticePanel.h"

#include "core/CPrintText.h"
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

  const TextBlock block{.box = {view.width() - 15, view.height()}, .instant = true};
  const auto text = block.print(view, {}, notice, TAG_PRINT_LINE);
  // Measured, since a line is higher than its font's size.
  view.innerHeight(text->textHeight());
  // The text hangs from the top of the inner area, so its height has to be set before this.
  text->setPosition(0, view.inner().height());
  view.scrollToTop();
}

}  // namespace velk
