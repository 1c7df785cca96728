/*
 * Lays out a column of rows in the shared scrolling pane and slides it in and out. A page calls
 * beginRows() first, since addRow() measures from the pane's height, then adds its rows off screen
 * and calls slideRowsIn(). Rows are clones of one template widget, which stays hidden.
 */
#include "hub/dungeons/ListPage.h"

#include <algorithm>
#include <cmath>

#include "hub/frame/Panel.h"

namespace velk {
namespace {

constexpr float kMargin = 24;
constexpr float kRowGap = 12;
constexpr float kBodyFrame = 64;
constexpr float kSlideSeconds = 0.1f;

}  // namespace

Ui ListPage::pane() const { return ui()["paneFbBtn0"]; }

Ui ListPage::rowTemplate() const { return ui()["btnJqFbIndex"]; }

void ListPage::beginRows(int count) const {
  const float rowHeight = rowTemplate().active(false).height();
  // Leaves one row's height spare below the rows. With rows of 100, three need 100 + 48 + 3 * 112
  // = 484.
  const float height = std::floor(rowHeight + 2 * kMargin + static_cast<float>(count) * (rowHeight + kRowGap));
  pane().clearChildren().active(true).size(pane().width(), height);
}

Ui ListPage::addRow(int index, int number) const {
  const Ui model = rowTemplate();
  // The row's centre, counted down from the top: with rows of 100, index 0 lies at 74 and index 1
  // at 186.
  const float fromTop = kMargin + model.height() / 2 + static_cast<float>(index) * (model.height() + kRowGap);
  return model.cloneInto(pane(), fmt::format("{}{}", model.name(), number))
      .position(model.x() + kDesignSize.width, pane().height() - fromTop)
      .pressEffect();
}

Ui ListPage::addHeroRow(int index) const {
  const Ui row = addRow(index, index);
  for (const Ui& part : row.all({"imgJqFbStat0", "imgJqFbStat1", "labelJqFbTitle", "imgJqFbHp"})) part.visible(false);
  return row;
}

void ListPage::slideRowsIn() const {
  const Ui body = ui()["paneUiWorldFbBody"];
  const Ui view = ui()["scrollFbBtn0"].touch(true);
  // A short list shrinks the view, a long one scrolls. Either way the view's top stays one margin
  // below the body's.
  const float height = std::min(pane().height(), body.height() - kBodyFrame);
  view.size(view.width(), height).y(body.y() + body.height() - height - kMargin).innerSize(pane().size()).scrollToTop();
  MoveChild(pane(), 0, -kDesignSize.width, false, kSlideSeconds);
}

float ListPage::slideRowsOut() const {
  // No row can be chosen, or its details opened, while it slides away.
  for (const Ui& row : pane().children()) row.touch(false)["btnJqFbDetail"].touch(false);
  return MoveChild(pane(), 0, kDesignSize.width, true, kSlideSeconds);
}

}  // namespace velk
