/*
 * Types the tutorial's lines into a bubble, each with its own colour, size and voice. load has to
 * run before the rest, as it reads the table and creates the node and text that show, press and
 * CloseDialog use. Each show puts in a fresh panel, starts the typing and then moves the bubble to
 * its place.
 */
#include "battle/view/controls/TutorialDialog.h"

#include <algorithm>
#include <cmath>

#include "battle/view/FightScreen.h"
#include "core/Sounds.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

constexpr int kDialogZ = 11000;
constexpr float kSecondsPerCharacter = 0.2f;
constexpr float kTypingDelay = 0.3f;
constexpr float kEmptySlotHeight = 130;

// A voice pauses the music; a name that is no sound file silences all effects and brings the music
// back.
void speak(const std::string& voice) {
  if (isSoundFile(voice)) {
    Audio::pauseMusic();
    Audio::playEffect(voice);
  } else {
    Audio::stopAllEffects();
    Audio::resumeMusic();
  }
}

}  // namespace

void TutorialDialog::load(int table) {
  GameTools::getJsonFromFile(fmt::format("excel/velk.dialog_teach_{}.json", table), mDialogDoc);
  mDialogNode = mScreen.layer.add(Node::create(), kDialogZ, kDialogZ);
  // Needs the node above as its parent, and supplies the size that the text is fitted to below.
  renewPanel();
  const Size size = mDialogPanel["paneUiSmallDialog1"].size();
  mDialogNode->setContentSize(size).setVisible(false);
  mDialogText = mDialogNode->add(CPrintText::create(false), TAG_PRINT_LINE, TAG_PRINT_LINE);
  mDialogText->SetSize({size.width - 110, size.height - 30});
  mDialogText->SetSpeed(kSecondsPerCharacter);
  mDialogText->setPosition(45, size.height - 22);
}

void TutorialDialog::show(int row) {
  const Json line = mDialogDoc[row];
  renewPanel();
  mDialogPanel.play("In");
  const Color colour(line["r"].asInt(), line["g"].asInt(), line["b"].asInt());
  mDialogText->StartPrint({}, line["text"].asString(), line["fontsize"].asInt(), colour, kTypingDelay, false);
  mDialogNode->setVisible(true).setPosition(placeOf(line));
  speak(line["sound"].asString());
}

void TutorialDialog::CloseDialog() {
  mDialogText->Close();
  mDialogNode->setVisible(false);
  speak("");
}

void TutorialDialog::renewPanel() {
  mDialogPanel.remove();
  mDialogPanel = Ui::load("ui/uiSmallDialog_1/uiSmallDialog_1.json").addTo(mDialogNode, Z_DIALOG, Z_DIALOG);
}

// Over the speaker's head and on the screen, or where the line says.
Vec2 TutorialDialog::placeOf(const Json& line) const {
  const int slot = line["n_pos"].asInt();
  if (!isSlot(slot)) {
    // posx and posy are shares of the design size, with y raised by 250: a posy of 0 gives 250.
    return {kDesignSize.width * line["posx"].asFloat(), 250 + kDesignSize.height * line["posy"].asFloat()};
  }
  const float head = mScreen.units.has(slot)
                         ? std::trunc(mScreen.units[slot].body().contentSize().height * mScreen.user.GetFightArmScale())
                         : kEmptySlotHeight;
  const Vec2 home = mScreen.stage.GetNpcPos(slot);
  const float width = mDialogNode->contentSize().width;
  // The outer max wins, so a bubble wider than the screen still starts at 0. One that is 400 wide
  // over x 100 would start at -100 and is moved to 0.
  return {std::max(0.f, std::min(kDesignSize.width - width, home.x - width / 2)),
          std::clamp(home.y + head, 0.f, kDesignSize.height)};
}

}  // namespace velk
