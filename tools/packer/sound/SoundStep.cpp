#include "packer/Steps.h"
#include "packer/art/Library.h"
#include "packer/sound/Encode.h"
#include "packer/sound/Score.h"

namespace velk::packer {
namespace {

Result<Files> makeSound(const std::string& file, const Score& score) {
  if (file.ends_with(".wav")) return Files{encodeWav(synthesise(score))};
  const auto mp3 = encodeMp3(synthesise(score));
  if (!mp3) return mp3.error();
  return Files{*mp3};
}

void planSound(Plan& plan, const std::string& source, const Element& sound) {
  const std::string file = sound->first_child().attribute("file").value();
  if (!file.ends_with(".wav") && !file.ends_with(".mp3")) {
    return plan.fail(source, fmt::format("\"{}\" does not end in .wav or .mp3", file));
  }
  const auto score = readScore(sound->first_child());
  if (!score) return plan.fail(source, fmt::format("{}: {}", file, score.error().what));
  plan.add({source, {file}, textOf(*sound), [=] { return makeSound(file, *score); }});
}

}  // namespace

void planSounds(Plan& plan) {
  Library shared;
  for (const std::string& source : plan.sources("sound/shared", ".xml")) shared.load(plan, source);
  for (const std::string& source : plan.sources("sound", ".xml")) {
    Library library = shared;
    const auto sounds = library.elements(library.load(plan, source), "sound");
    if (!sounds) {
      plan.fail(source, sounds.error().what);
      continue;
    }
    for (const Element& sound : *sounds) planSound(plan, source, sound);
  }
}

}  // namespace velk::packer
