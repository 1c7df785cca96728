/*
 * Builds a unit's body armature and hangs weapon armatures on its bones, with every file name
 * formed from model, grade and part. ReadArmatureNpc first asks weaponGrade whether there is a
 * weapon at all, and only then does attachWeapons walk the grip table. Skill effects load
 * separately, from a table of their own.
 */
#include "core/UnitArmatures.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/UnitLooks.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

// Each bone gets its own copy of the weapon, or of the weapon's part.
struct Grip {
  std::vector<int> models;
  std::string_view part;
  std::vector<std::string_view> bones;
};

const Grip kGrips[] = {
    {{0, 2, 3, 6, 7, 11, 12, 33, 36}, "", {"wuqi", "wuqi2"}},
    {{37}, "", {"wuqi", "wuqi2", "wuqi3"}},
    {{10}, "", {"wuqi1", "wuqi2"}},
    {{15}, "", {"wuqi", "wuqi2", "wuqicanying"}},
    {{30}, "", {"wuqi1", "wuqi1b", "wuqi2", "wuqi2b"}},
    {{31}, "_1", {"wuqi1", "wuqi3"}},
    {{31}, "_2", {"wuqi", "wuqi4"}},
    {{32}, "_1", {"baota"}},
    {{32}, "_2", {"wuqi02"}},
    {{35}, "", {"wuqi02"}},
};

struct SkillEffect {
  int model;
  std::string_view skill;
};

constexpr SkillEffect kSkillEffects[] = {{0, "1"}, {0, "2_0"}, {0, "2_1"}, {1, "1"},  {2, "1"}, {3, "0"},
                                         {3, "1"}, {6, "0"},   {6, "1"},   {35, "0"}, {35, "1"}};

// Quality 2 or 3 gives grade 2 and quality 4 or more gives grade 4, but Pigsy has 4 from quality 2
// on. Below 2, three models hold a grade 0 weapon and the others none.
std::optional<int> weaponGrade(int model, int quality) {
  if (quality >= 2) return quality >= 4 || model == kPigsy ? 4 : 2;
  if (model == kMonkeyKing || model == kPigsy || model == kTripitaka) return 0;
  return std::nullopt;
}

// What she holds without a weapon gives way to it.
void emptyGuanyinsHands(Armature& body, int grade) {
  for (const auto* bone : {"wuqi04", "wuqi05"}) body.setBoneVisible(bone, grade != 4);
  for (const auto* bone : {"wuqi03", "wuqi04", "wuqi05"}) body.setBoneOpacity(bone, 0);
}

void attachWeapons(Armature& body, int model, int grade) {
  for (const Grip& grip : kGrips) {
    // The loop goes on after a match because a model can have several rows: 31 takes part "_1" on
    // two bones and "_2" on two more.
    if (!std::ranges::count(grip.models, model)) continue;
    for (const auto bone : grip.bones) {
      if (!body.hasBone(bone)) continue;
      auto weapon = Armature::create(fmt::format("ani/aniRole{}Weapon{}{}", model, grade, grip.part));
      weapon->play(0);
      body.setBoneDisplay(bone, std::move(weapon));
    }
  }
  if (model == kGuanyin) emptyGuanyinsHands(body, grade);
}

}  // namespace

UnitArmatures::UnitArmatures(Size visible) {
  // The tighter direction decides: 100 spare units across and 40 down give 0.5 + 0.02 = 0.52. The
  // value drops below 0.5 on a view smaller than the design size.
  const float spare = std::min(visible.width - kDesignSize.width, visible.height - kDesignSize.height);
  mFightArmScale = mFbArmScale = mUiArmScale = mWorldArmScale = mWorldUiArmScale = 0.5f + 0.0005f * spare;
}

std::shared_ptr<Armature> UnitArmatures::ReadArmatureNpc(int model, int quality) {
  auto body = Armature::create(fmt::format("role/role{}", model));
  if (const auto grade = weaponGrade(model, quality)) attachWeapons(*body, model, *grade);
  return body;
}

UnitArmatures::Preloaded UnitArmatures::ReadArmatureNpcFightEffect(int model) {
  Preloaded effects;
  for (const SkillEffect& effect : kSkillEffects) {
    if (effect.model == model)
      effects.push_back(Armature::preload(fmt::format("ani/aniRole{}Skill{}", model, effect.skill)));
  }
  return effects;
}

}  // namespace velk
