/*
 * Loads the fox's dialog table for the teaching steps and plays its rows one at a time. ShowDialog
 * takes touch from the hub's UI and the map, PressDialog passes taps on to the dialog layer, and
 * CloseDialog hands the row's number to the tutorial, which decides where the hand goes next. The
 * row on screen is kept in mDialogIndex.
 */
#include "hub/guide/HubDialog.h"

#include "core/CUserData.h"
#include "core/Sounds.h"
#include "core/Tags.h"
#include "hub/VantoGUIWorld.h"
#include "hub/guide/HubTutorial.h"
#include "hub/stronghold/StrongholdMap.h"
#include "platform/base/Log.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

constexpr int kHubTable = 2;
constexpr int kLayerTag = 11000;

}  // namespace

HubDialog::HubDialog(VantoGUIWorld& world) : mWorld(world) {
  const int step = world.user().GetTeachStep();
  if (step >= TEACH_STEP_NAMED && step <= TEACH_STEP_END) ReadDialog(kHubTable);
}

HubDialog::~HubDialog() {
  for (const Json& line : mDialogDoc.items()) {
    if (const std::string sound = line["sound"].asString(); isSoundFile(sound)) Audio::unloadEffect(sound);
  }
}

void HubDialog::ReadDialog(int table) {
  GameTools::getJsonFromFile(fmt::format("excel/velk.dialog_teach_{}.json", table), mDialogDoc);
  Log::debug("size:{}", mDialogDoc.size());
  mDialogLayer = mWorld.add(RoleDialog::create(), Z_DIALOG, kLayerTag);
}

void HubDialog::ShowDialog(int index) {
  // A row outside the table counts as a dialog that has just closed, so the tutorial still moves
  // on. With an empty table that is true of row 0 as well.
  if (index < 0 || index >= mDialogDoc.size()) return CloseDialog(index);
  mDialogIndex = index;
  mWorld.uiGroup().touch(false);
  mWorld.map().group().touch(false);
  mWorld.setTouchEnabled(true);
  mDialogLayer->showWithFox(DialogLine(row(index)));
}

bool HubDialog::PressDialog(bool force) {
  if (!isShown()) return false;
  if (mDialogLayer->Press() || force) CloseDialog(mDialogIndex);
  return true;
}

void HubDialog::CloseDialog(int index) {
  Audio::stopAllEffects();
  closeText();
  // Reset before the tutorial is told, so that isShown is already false there. The index was
  // passed by value and survives the reset.
  mDialogIndex = kNone;
  mWorld.setTouchEnabled(false);
  mWorld.tutorial().onDialogClosed(index);
}

CPrintText* HubDialog::borrowText() { return isLoaded() && !isShown() ? &mDialogLayer->bareText() : nullptr; }

void HubDialog::closeText() {
  if (isLoaded()) mDialogLayer->Close();
}

}  // namespace velk
