/*
 * Turns a table row into a spoken line: a fresh box is loaded for it, the speaker is placed at one
 * side, and a CPrintText prints the words with the voice. RoleDialog keeps one printer for its
 * whole life and replaces the box beneath it with each line, remembering the last portrait and
 * side to decide whether the box slides in. The fox's hint shares the same helpers but has a box
 * and a printer of its own, apart from any RoleDialog.
 */
#include "core/ui/RoleDialog.h"

#include <algorithm>
#include <cmath>

#include "core/Sounds.h"
#include "core/Tags.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

constexpr int kKeptLines = 3;
constexpr float kTextInset = 45;
constexpr float kSlideSeconds = 0.3f;
// Tripitaka's second portrait.
constexpr int kHeadVariant = -3;

Ui loadBox(const DialogLine& line) {
  const Ui box = Ui::load("ui/uiRoleDialog_1/uiRoleDialog_1.json");
  box["labelName"].text(line.name).color(kWhite);
  return box;
}

// `left` is the distance from the speaker's own side: on the right it is taken off the far edge
// together with the portrait's width.
void placeSpeaker(const Ui& box, const DialogLine& line, float left) {
  box["Panel_67"].x(line.onRight ? kDesignSize.width - left - box["imgNpc"].width() : left);
}

// Heads from 0 up name their picture by number; of the negative ones only kHeadVariant shows a
// portrait, so kNoHead leaves it hidden.
void addPortrait(const Ui& box, const DialogLine& line) {
  const Ui portrait = box["imgNpc"].visible(line.head >= 0 || line.head == kHeadVariant).flipX(line.onRight);
  if (line.head >= 0) portrait.picture("img/cgr{}.png", line.head);
  if (line.head == kHeadVariant) portrait.picture("img/cgr3_2.png");
  placeSpeaker(box, line, 0);
}

// Also narrows the box by as much as the line is placed to one side.
Handle<Armature> addFox(const Ui& box, const DialogLine& line) {
  box["imgNpc"].visible(false);
  const auto fox = box["Panel_67"].attach(Armature::create("ani/xiaohuli"));
  fox->play(0).setScaleX(line.onRight ? -1 : 1).setPosition(fox->contentSize().center());
  const Ui paper = box["paneBg"];
  // A place of 0.25 leaves the paper 75% of the panel's width, and so does -0.25; the speaker's
  // offset below is kept from going under 0.
  paper.size(box["Panel_30"].width() * (1 - std::abs(line.place.x)), paper.height());
  placeSpeaker(box, line, std::max(kDesignSize.width * line.place.x, 0.f));
  return fox;
}

// The slide's length goes to StartPrint as well, and is 0 when the box does not slide.
void type(CPrintText& text, const Ui& box, const DialogLine& line, Handle<Armature> speaker, bool slideIn) {
  text.SetKeepLines(kKeptLines);
  playVoice(line.sound);
  if (slideIn) box.play("In");
  text.StartPrint(speaker, line.text, line.fontSize, line.colour, slideIn ? kSlideSeconds : 0, false);
}

}  // namespace

// A row without "fontsize" gets 24 and one without "head" gets kNoHead; any "d_pos" but 0 puts the
// speaker on the right.
DialogLine::DialogLine(const Json& row)
    : text(row["text"].asString()),
      name(row["name"].asString()),
      sound(row["sound"].asString()),
      fontSize(row["fontsize"].asInt(24)),
      colour(row["r"].asInt(), row["g"].asInt(), row["b"].asInt()),
      head(row["head"].asInt(kNoHead)),
      onRight(row["d_pos"].asInt() != 0),
      place(row["posx"].asFloat(), row["posy"].asFloat()) {}

RoleDialog::RoleDialog() : mDialogText(add(CPrintText::create(false), TAG_PRINT_LINE, TAG_PRINT_LINE)) {
  setVisible(false);
}

void RoleDialog::showWithPortrait(const DialogLine& line) {
  const Ui box = loadBox(line);
  addPortrait(box, line);
  // Compared before the new head and side are stored, or a change would never be seen. After Close
  // the line counts as new even with the same portrait.
  const bool newSpeaker = !mDialogShown || line.head != mDialogHead || line.onRight != mDialogSide;
  mDialogHead = line.head;
  mDialogSide = line.onRight;
  show(box, line, nullptr, newSpeaker, box["paneBg"].height() - 90);
}

void RoleDialog::showWithFox(const DialogLine& line) {
  const Ui box = loadBox(line);
  setPosition(kDesignSize.width * line.place.x, kDesignSize.height * line.place.y);
  // addFox runs before the body of show, so the paper is already narrowed when the text is fitted
  // to it.
  show(box, line, addFox(box, line), !mDialogShown, box["Panel_30"].height() - 30);
}

void RoleDialog::show(const Ui& box, const DialogLine& line, Handle<Armature> speaker, bool slideIn, float textHeight) {
  // Measured while the box has no parent, so in the dialog's own space.
  const Ui paper = box["paneBg"];
  mDialogText->setPosition(paper.worldPosition() + Vec2(kTextInset, paper.height() - 60));
  // A paper 600 wide gives lines of 510, with the inset of 45 on both sides.
  mDialogText->SetSize({paper.width() - 2 * kTextInset, textHeight});
  // The previous line's box goes only now; the printer is not part of it and stays.
  mDialogLayout.remove();
  mDialogLayout = add(box.share(), Z_DIALOG, Z_DIALOG);
  type(*mDialogText, box, line, speaker, slideIn);
  mDialogShown = true;
  setVisible(true);
}

void RoleDialog::Close() {
  mDialogText->Close();
  mDialogShown = false;
  setVisible(false);
}

// Hands out the same printer that the boxed lines use, so its size and position are the caller's
// to set.
CPrintText& RoleDialog::bareText() {
  mDialogLayout.remove();
  // Such a panel places the text in screen points, wherever the last line has left the dialog.
  setPosition({}).setVisible(true);
  return *mDialogText;
}

Ui showFoxHint(const Ui& group, const DialogLine& line, bool slideIn, std::function<void()> onAccept,
               std::function<void()> onDismiss) {
  const Ui box = loadBox(line).addTo(group);
  const auto fox = addFox(box, line);

  // The hint stands clear of the hub's bar, with the fox still on top of it.
  const Ui paper = box["paneBg"];
  // Serves twice: as the paper's place in the box and as the text's place in the paper.
  const Vec2 inset{kTextInset, paper.height() - 70};
  // addFox has already narrowed the paper; this also keeps it from passing the inset at the
  // screen's right edge.
  paper.position(inset).size(std::min(paper.width(), kDesignSize.width - 2 * kTextInset), paper.height());
  box["Panel_67"].moveBy({0, inset.y});
  // The whole screen, since the paper has left the panel's own area.
  box["Panel_30"].size(kDesignSize).touch(true).onTap(std::move(onDismiss));

  // Attached to the paper, so that removing the returned box takes the text along.
  const auto text = paper.attach(CPrintText::create(false), TAG_PRINT_LINE, TAG_PRINT_LINE);
  text->setPosition(inset);
  text->SetSize({paper.width() - 2 * kTextInset, paper.height() - 30});
  type(*text, box, line, fox, slideIn);

  const Ui button =
      paper.add(Ui::makeButton("img/ui_191.png")).name("btnHintGo").pressEffect().onTap(std::move(onAccept));
  button.position(paper.width() - button.width(), button.height()).add(Ui::makeImage("img/ui_576.png"));
  return box;
}

}  // namespace velk
