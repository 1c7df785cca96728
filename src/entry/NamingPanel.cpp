/*
 * Builds the naming form and fills one text field from three sources: a pick from the two lists, a
 * random number from the server, and typing. Picks and random names both go through showName,
 * which overwrites the field. confirm() sends what the field holds, together with the row that
 * each list finds in it, and a request that went out switches the confirm button off. A refusal
 * through ShowAlert switches it on again.
 */
#include "entry/NamingPanel.h"

#include <algorithm>

#include "core/model/GameTables.h"
#include "core/model/Strings.h"
#include "core/model/TextRows.h"
#include "entry/Keyboard.h"
#include "net/BrevaneServer.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

// The refusals that have a text, in the order of their rows from TEXT_NAME_EMPTY on.
constexpr int RET_NAME_ERR_1 = 100004;
constexpr int RET_NAME_ERR_4 = 100007;

// The stride of the server's numbering. It is independent of how many rows the tables hold, so
// SetName checks both indexes.
constexpr int kNamesPerSurname = 30;
constexpr int kLongestTypedName = 6;
constexpr int kLongestPickedName = 18;
constexpr Size kRowSize{200, 64};
constexpr int kHighlightTag = 10;
constexpr int kRowLabelTag = 100;

// Keeps the order of the table, so an index into the result is also the row number in the table.
std::vector<std::string> column(const Json& table, std::string_view key) {
  std::vector<std::string> texts;
  for (const Json& row : table.items()) texts.push_back(row[key].asString());
  return texts;
}

}  // namespace

// The choice is not stored anywhere: the highlight hangs on the picked row, and fillList gave that
// row its index as tag.
std::string NamingPanel::NameList::picked() const {
  const int row = highlight.parent().tag();
  return highlight && row < std::ssize(names) ? names[row] : "";
}

// Table order decides, not length or position in the name: with the rows "b" and "ab", the name
// "xab" gives 0.
int NamingPanel::NameList::firstIn(const std::string& name) const {
  const auto row =
      std::ranges::find_if(names, [&](const std::string& text) { return name.find(text) != std::string::npos; });
  return row == names.end() ? -1 : static_cast<int>(row - names.begin());
}

// mLayout has to be initialised before the two lists, which take their views from it.
NamingPanel::NamingPanel(const GameTables& tables, Layer& screen, const Ui& group)
    : mTables(tables),
      mLayout(Ui::load("ui/uiInputName/uiInputName.json").addTo(group)),
      mSurnames{column(tables.mNameXing, "xing"), mLayout["lViewLeft"]},
      mGivenNames{column(tables.mNameName, "name"), mLayout["lViewRight"]} {
  const Ui backdrop = mLayout["uiInputName0"];
  backdrop.attach(Armature::create("ani/aniCloudLoading"))->play(0).setPosition(backdrop.center());

  const Ui field = mLayout["inputName"];
  liftWhileTyping(screen, mLayout, field, kLongestTypedName);
  // A press beside the field ends typing. These panes take touches themselves, so the layer's own
  // handler does not cover them.
  for (const Ui& pane : {backdrop, mLayout["uiInputName1"]})
    pane.touch(true).onPress([field] { field.focused(false); });

  mLayout["btnInputNameRand"].onTap([] {
    Audio::playEffect("sound/btn-rand.wav");
    BrevaneServer::getSingleton().sendGetRandName();
  });
  mLayout["btnInputNameOk"].onClick([this] { confirm(); });
  mLayout["btnErrorOk"].onTap([this] { hideAlert(); });
  hideAlert();
  fillList(mSurnames, 1);
  fillList(mGivenNames, 2);
}

// The scrolled area is as high as all rows together, so 30 names make 30 * 64 = 1920. The row's
// tag must stay its index, because picked() reads it back.
void NamingPanel::fillList(NameList& list, int tag) {
  list.view.bounce().tag(tag).innerHeight(kRowSize.height * static_cast<float>(list.names.size()));
  for (int index = 0; index < std::ssize(list.names); ++index) {
    const Ui row = Ui::makePanel(kRowSize).name(fmt::format("paneName{}_{}", tag, index)).tag(index).touch(true);
    row.add(Ui::makeLabel(list.names[index], 32, kBlack), kRowLabelTag, kRowLabelTag).position(row.center());
    // The handler keeps a reference to the list, which holds because the lists are members and the
    // panel can be neither copied nor moved.
    row.onTap([this, &list, row] { pick(list, row); }).addTo(list.view);
  }
  list.view.scrollToTop();
}

void NamingPanel::pick(NameList& list, const Ui& row) {
  Audio::playEffect("sound/btn-pick.wav");
  // Each list makes its highlight once, at the first pick; later picks move the same image to
  // another row.
  if (!list.highlight) list.highlight = Ui::makeImage("img/ui_445.png");
  list.highlight.addTo(row, kHighlightTag, kHighlightTag).position(row.center());
  showName(mSurnames.picked() + mGivenNames.picked());
}

// Number 31 gives surname 30 / 30 = 1 and given name 30 % 30 = 0; number 30 gives 0 and 29. A
// number outside the tables leaves the field as it was.
void NamingPanel::SetName(int number) {
  // Without this, 0 would give the remainder -1, which passes the upper bounds below and indexes
  // before the list.
  if (number < 1) return;
  const int surname = (number - 1) / kNamesPerSurname;
  const int givenName = (number - 1) % kNamesPerSurname;
  if (surname >= std::ssize(mSurnames.names) || givenName >= std::ssize(mGivenNames.names)) return;
  showName(mSurnames.names[surname] + mGivenNames.names[givenName]);
}

// The field's limit for typing is lower, and holds again from the next time that it gets the focus.
void NamingPanel::showName(const std::string& name) const {
  mLayout["inputName"].maxLength(kLongestPickedName).text(name);
}

void NamingPanel::confirm() const {
  const std::string name = mLayout["inputName"].focused(false).text();
  const bool sent =
      BrevaneServer::getSingleton().sendConfirmInputName(name, mSurnames.firstIn(name), mGivenNames.firstIn(name));
  // Off while an answer is due, so that a name is not sent twice. If nothing was sent, the button
  // stays usable.
  mLayout["btnInputNameOk"].touch(!sent);
}

// Code 100006 shows the row TEXT_NAME_EMPTY + 2; a code outside the four goes to the general error
// texts.
void NamingPanel::ShowAlert(int code) {
  const bool hasText = code >= RET_NAME_ERR_1 && code <= RET_NAME_ERR_4;
  mLayout["labelError"].text(hasText ? mTables.text(TEXT_NAME_EMPTY + (code - RET_NAME_ERR_1))
                                     : GameTools::ErrorCodeText(code));
  mLayout["btnInputNameOk"].touch(true);
  mLayout["btnErrorOk"].touch(true);
  const Ui box =
      mLayout["uiInputNameError"].anchor(0.5f, 0.5f).position(kDesignSize.center()).visible(true).touch(true);
  box.scale(0.1f).run(act::elasticOut(act::scaleTo(0.3f, 1)));
}

// The constructor uses this for the initial state, and the alert's own button to close it.
void NamingPanel::hideAlert() const {
  mLayout["uiInputNameError"].visible(false).touch(false);
  mLayout["btnErrorOk"].touch(false);
}

}  // namespace velk
