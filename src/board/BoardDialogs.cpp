/*
 * Loads a chapter's spoken lines and plays those that belong to a cue. begin collects the lines
 * for a cell, event and time, and each NextDialog shows one of them until the batch runs out.
 * InitDialog must come first, as it creates the node that shows the lines and preloads their
 * voices.
 */
#include "board/BoardDialogs.h"

#include "board/BoardRun.h"
#include "core/Sounds.h"
#include "platform/engine/audio/Audio.h"

namespace velk {

void BoardDialogs::InitDialog(Node& board, const BoardRun& run) {
  mDialogNode = board.add(RoleDialog::create(), Z_DIALOG, Z_DIALOG);

  Json table;
  GameTools::getJsonFromFile(
      run.isRaid() ? "excel/velk.shanzhaidialog_1.json" : fmt::format("excel/velk.dialog_{}.json", run.chapter() + 1),
      table);
  if (run.isRaid()) return;
  for (const Json& row : table.items()) {
    if (row["fb"].asInt() != run.chapter()) continue;
    // Every value other than kAfter counts as before the event.
    const auto time = row["time"].asInt() == DialogCue::kAfter ? DialogCue::kAfter : DialogCue::kBefore;
    const Line& line = mLines.emplace_back(Line{{row["pos"].asInt(), row["e"].asInt(), time}, DialogLine(row)});
    if (isSoundFile(line.spoken.sound)) Audio::preloadEffect(line.spoken.sound);
  }
}

void BoardDialogs::unloadVoices() const {
  for (const Line& line : mLines) {
    if (isSoundFile(line.spoken.sound)) Audio::unloadEffect(line.spoken.sound);
  }
}

std::vector<DialogLine> BoardDialogs::linesAt(const DialogCue& cue) const {
  std::vector<DialogLine> lines;
  for (const Line& line : mLines) {
    // The intro belongs to no particular event, so its lines match by cell and time alone.
    const bool sameEvent = cue.cell == DialogCue::kIntroCell || line.cue.event == cue.event;
    if (line.cue.cell == cue.cell && line.cue.time == cue.time && sameEvent) lines.push_back(line.spoken);
  }
  return lines;
}

void BoardDialogs::begin(const DialogCue& cue) {
  mBatch = linesAt(cue);
  mDialogIndex = 0;
  // The intro is spoken in front of the curtain.
  mDialogNode->setZOrder(cue.cell == DialogCue::kIntroCell ? TAG_CLOUD : Z_DIALOG);
}

bool BoardDialogs::NextDialog() {
  // The voice of the previous line is cut off, so that two never overlap.
  Audio::stopAllEffects();
  // An empty batch closes on the first call, so the caller may begin a cue that has no lines.
  if (mDialogIndex >= mBatch.size()) {
    CloseDialog();
    return false;
  }
  mDialogNode->showWithPortrait(mBatch[mDialogIndex++]);
  return true;
}

void BoardDialogs::CloseDialog() {
  mBatch.clear();
  if (mDialogNode) mDialogNode->Close();
}

}  // namespace velk
