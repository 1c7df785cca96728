/*
 * Plans one job for each sound element, which synthesises the score and encodes it in the format
 * that the file's ending names. The ending and the score are checked while planning, so a faulty
 * sound is reported against its source and gets no job.
 */
#include "packer/Steps.h"
#include "packer/art/Library.h"
#include "packer/sound/Encode.h"
#include "packer/sound/Score.h"

namespace velk::packer {
namespace {

Result<Files> makeSound(const std::string& file, const Score& score) {
  if (file.ends_with(".wav")) return Files{encodeWav(synthesise(score))};
  // Only .mp3 is left here, as planSound turns away other endings.
  const auto mp3 = encodeMp3(synthesise(score));
  if (!mp3) return mp3.error();
  return Files{*mp3};
}

void planSound(Plan& plan, const Element& sound) {
  const std::string file = sound.file();
  if (!file.ends_with(".wav") && !file.ends_with(".mp3")) {
    return plan.fail(sound.source, fmt::format("\"{}\" does not end in .wav or .mp3", file));
  }
  const auto score = readScore(sound.node());
  if (!score) return plan.fail(sound.source, fmt::format("{}: {}", file, score.error().what));
  // The lambda copies the file name and score, so the job does not depend on this call's locals.
  plan.add({sound.source, {file}, textOf(sound.node()), [=] { return makeSound(file, *score); }});
}

}  // namespace

void planSounds(Plan& plan) {
  Library shared;
  shared.loadAll(plan, "sound/shared");
  for (const Element& sound : shared.elements(plan, "sound", "sound")) planSound(plan, sound);
}

}  // namespace velk::packer
